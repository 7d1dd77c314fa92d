// Where the working copy of the advanced-definitions file lives.
#pragma once

// Sets the definitions folder and path: the user's temporary folder, or for
// hosts of interfaces 10 and 11 the plug-in's own folder, followed by
// "talvo7d.px_". False, with both left empty and the cause in the
// definitions problem, when the folder cannot be determined or the path
// does not fit.
bool SetDefinitionsPath();
