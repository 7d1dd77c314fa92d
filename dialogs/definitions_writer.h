// Writing the advanced definitions in their canonical layout: the root, the
// 360 dpi section, the 720 dpi section, each paper's block on its own line,
// every line ended by LF. Both writers build the text in the definitions text
// and then replace the working copy at the definitions path with it.
#pragma once

#include <cstddef>
#include <string>

// Puts the text of the paper default table into the definitions text,
// without writing it anywhere.
void MakeDefaultDefinitions();

// The text of the paper default table. False when the working copy could not
// be written; the definitions text holds the default text either way. With
// `replace_existing` false a working copy that appeared meanwhile stays.
bool WriteDefaultDefinitions(bool replace_existing = true);

// Replaces the working copy with `length` bytes of `text` under its lock.
// False when there is no working copy or it could not be replaced.
bool WriteWorkingCopy(const char* text, std::size_t length, bool replace_existing = true);

// Takes the values of the 42 paper blocks as they are now as the ones read,
// so that RewriteDefinitions counts only later changes.
void NotePaperBlocksRead();

// Under the working copy's lock, the values this dialog changed since they
// were read (all of them after an Import, or when the copy is now absent or
// damaged) go into the working copy as it is now, whose other values it
// keeps, so that runs of the dialog at the same time keep each other's
// changes even within one paper's block; the paper blocks then hold what the
// file holds. The text is the canonical layout, whatever the layout read. A
// block that lacks an element takes, from that element on, the values of the
// block read before it (0 for the first). False, with the file and the cause
// in `why` when given, when the working copy could not be replaced.
bool RewriteDefinitions(std::u16string* why = nullptr);
