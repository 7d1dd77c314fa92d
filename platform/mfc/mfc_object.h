// Root classes of the application framework: objects and command targets
// with their message maps.
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

class CObject {
 public:
  virtual ~CObject();

 protected:
  CObject() = default;
};

class CCmdTarget;
using AFX_PMSG = void (CCmdTarget::*)();

struct AFX_MSGMAP_ENTRY {
  UINT message;
  UINT code;
  UINT id;
  UINT last_id;
  int signature;  // 0 ends the map
  AFX_PMSG handler;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*get_base_map)();
  const AFX_MSGMAP_ENTRY* entries;
};

class CCmdTarget : public CObject {
 public:
  virtual const AFX_MSGMAP* GetMessageMap() const;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
};

#pragma GCC visibility pop

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(the_class, base_class)       \
  const AFX_MSGMAP* the_class::GetMessageMap() const { \
    return GetThisMessageMap();                        \
  }                                                    \
  const AFX_MSGMAP* the_class::GetThisMessageMap() {   \
    using ThisClass = the_class;                       \
    using TheBaseClass = base_class;                   \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                    \
  { 0, 0, 0, 0, 0, nullptr }                                                 \
  }                                                                          \
  ;                                                                          \
  (void)sizeof(ThisClass);                                                   \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }
