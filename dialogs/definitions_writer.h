// Writing the advanced definitions in their canonical layout: the root, the
// 360 dpi section, the 720 dpi section, each paper's block on its own line,
// every line ended by LF. Both writers build the text in the definitions text
// and then replace the working copy at the definitions path with it.
#pragma once

// Puts the text of the paper default table into the definitions text,
// without writing it anywhere.
void MakeDefaultDefinitions();

// The text of the paper default table. False when the working copy could not
// be replaced; the definitions text holds the default text either way.
bool WriteDefaultDefinitions();

// The text of the 42 paper blocks, whatever their layout. A block that lacks
// an element takes, from that element on, the values of the block read before
// it (0 for the first). False when the working copy could not be replaced.
bool RewriteDefinitions();
