/*
 * Gives the root command target an empty message map with no base map, where a chain of base maps
 * stops.
 */
#include "platform/mfc/mfc_object.h"

CObject::~CObject() = default;

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
  return GetThisMessageMap();
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, kAfxEndOfMap, {.command = nullptr}}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}
