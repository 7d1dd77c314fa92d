#include "resources/progress_window.h"

// The same English texts in every language build for now; a build with a
// translation gets a file of its own in its language folder.
const WCHAR kProgressCopiesCaption[] = u"Print Spool Status (%d Copies)";
const WCHAR kProgressCurrentPageText[] = u"Current Page";
