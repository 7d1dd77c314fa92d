// Root classes of the application framework: objects and command targets
// with their message maps.
#pragma once

#include "platform/windows/win_messages.h"
#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

// The constructor is protected and the destructor virtual, so only derived objects are made and
// they can be deleted through a CObject pointer.
class CObject {
 public:
  virtual ~CObject();

 protected:
  CObject() = default;
};

// AFX_PMSG, a no-argument member of CCmdTarget, is the type each command handler is stored as,
// cast from the derived class's own member.
class CCmdTarget;
using AFX_PMSG = void (CCmdTarget::*)();

// How a message-map entry's handler is called.
enum AfxHandlerKind : int {
  // Zero, so the all-zero entry that END_MESSAGE_MAP appends ends a scan, which stops at the first
  // entry with this signature.
  kAfxEndOfMap = 0,
  kAfxCommand,   // void handler(): a command or a control's WM_COMMAND notification
  kAfxNotify,    // void handler(NMHDR*, LRESULT*): a common control's WM_NOTIFY notification
  kAfxHelpInfo,  // BOOL handler(HELPINFO*): WM_HELP
};

// Only the member that the entry's signature names is written and read; the entry macros cast a
// derived class's handler to the CCmdTarget member type.
union AfxHandler {
  AFX_PMSG command;
  void (CCmdTarget::*notify)(NMHDR*, LRESULT*);
  BOOL (CCmdTarget::*help_info)(HELPINFO*);
};

struct AFX_MSGMAP_ENTRY {
  // WM_COMMAND, WM_NOTIFY or WM_HELP, as the entry macros write it.
  UINT message;
  // The notification code the message must carry; ON_COMMAND and ON_WM_HELPINFO write 0.
  UINT code;
  // With last_id, an inclusive range of control ids: an entry of 3 to 7 matches id 5; the macros
  // set both ends to one id.
  UINT id;
  UINT last_id;
  int signature;  // an AfxHandlerKind, which also names the handler's member
  AfxHandler handler;
};

struct AFX_MSGMAP {
  // The base class's map, searched after these entries; nullptr ends the chain.
  const AFX_MSGMAP* (*get_base_map)();
  // An array that ends with an entry of signature kAfxEndOfMap.
  const AFX_MSGMAP_ENTRY* entries;
};

class CCmdTarget : public CObject {
 public:
  // Virtual, so routing reaches the most derived class's map, whose base maps follow it.
  virtual const AFX_MSGMAP* GetMessageMap() const;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
};

#pragma GCC visibility pop

// Placed in a class body, it declares the pair that BEGIN_MESSAGE_MAP defines and leaves the
// members after it protected.
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// Opens the static entries array; the entry macros that follow use ThisClass, so they work only
// between this and END_MESSAGE_MAP.
#define BEGIN_MESSAGE_MAP(the_class, base_class)       \
  const AFX_MSGMAP* the_class::GetMessageMap() const { \
    return GetThisMessageMap();                        \
  }                                                    \
  const AFX_MSGMAP* the_class::GetThisMessageMap() {   \
    using ThisClass = the_class;                       \
    using TheBaseClass = base_class;                   \
    static const AFX_MSGMAP_ENTRY entries[] = {
// Entries, written as in the original framework: ON_BN_CLICKED(id, &Class::Handler).
#define AFX_COMMAND_ENTRY(code, id, handler) \
  {WM_COMMAND,                               \
   static_cast<UINT>(code),                  \
   static_cast<UINT>(static_cast<WORD>(id)), \
   static_cast<UINT>(static_cast<WORD>(id)), \
   kAfxCommand,                              \
   {.command = static_cast<AFX_PMSG>(static_cast<void (ThisClass::*)()>(handler))}},
#define ON_COMMAND(id, handler) AFX_COMMAND_ENTRY(0, id, handler)
// Ids pass through WORD because WM_COMMAND carries the id in the low word of wparam: an id of -1
// is stored as 0xFFFF and so matches.
#define ON_BN_CLICKED(id, handler) AFX_COMMAND_ENTRY(BN_CLICKED, id, handler)
#define ON_CBN_SELCHANGE(id, handler) AFX_COMMAND_ENTRY(CBN_SELCHANGE, id, handler)
#define ON_CBN_CLOSEUP(id, handler) AFX_COMMAND_ENTRY(CBN_CLOSEUP, id, handler)
#define ON_CBN_EDITCHANGE(id, handler) AFX_COMMAND_ENTRY(CBN_EDITCHANGE, id, handler)
#define ON_CBN_EDITUPDATE(id, handler) AFX_COMMAND_ENTRY(CBN_EDITUPDATE, id, handler)
#define ON_EN_UPDATE(id, handler) AFX_COMMAND_ENTRY(EN_UPDATE, id, handler)
// The id is not narrowed to WORD here; it is compared with the notification header's idFrom.
#define ON_NOTIFY(code, id, handler)                               \
  {WM_NOTIFY,                                                      \
   static_cast<UINT>(code),                                        \
   static_cast<UINT>(id),                                          \
   static_cast<UINT>(id),                                          \
   kAfxNotify,                                                     \
   {.notify = static_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>( \
        static_cast<void (ThisClass::*)(NMHDR*, LRESULT*)>(handler))}},
// Code and id are 0, as OnWndMsg looks them up; the class must have a member OnHelpInfo taking
// HELPINFO* and returning BOOL.
#define ON_WM_HELPINFO()                                       \
  {WM_HELP,                                                    \
   0,                                                          \
   0,                                                          \
   0,                                                          \
   kAfxHelpInfo,                                               \
   {.help_info = static_cast<BOOL (CCmdTarget::*)(HELPINFO*)>( \
        static_cast<BOOL (ThisClass::*)(HELPINFO*)>(&ThisClass::OnHelpInfo))}},

// Appends the terminator and closes the array; the map's base is TheBaseClass's map, so the base's
// handlers are searched after this class's.
#define END_MESSAGE_MAP()                                                    \
  {                                                                          \
    0, 0, 0, 0, kAfxEndOfMap, {                                              \
      .command = nullptr                                                     \
    }                                                                        \
  }                                                                          \
  }                                                                          \
  ;                                                                          \
  (void)sizeof(ThisClass);                                                   \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }
