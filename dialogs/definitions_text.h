// The advanced-definitions text: a root element <talvo> with the sections
// <dpi360> and <dpi720>, each holding <paper01> to <paper21>, each holding one
// paper block.
#pragma once

#include <string_view>

#include "dialogs/definitions_state.h"

// 1 when the root and both sections are there and every paper of both lists
// has all ten values in each section, else 0. Order, nesting, text between
// elements and the value texts themselves are not examined; a section or
// paper element too long for the layout counts as missing.
int ValidateDefinitions(std::string_view text);

// Copies the content of the paper element (tag name without brackets, e.g.
// "paper01") of the section ("dpi360") raw into the block. 0 when copied; -1
// when the section or the paper is missing or too long, and the block keeps
// what it held.
int ExtractPaperBlock(std::string_view text, std::string_view paper_tag,
                      std::string_view section_tag, PaperBlock& block);

// Fills all 42 paper blocks from a text, in block order.
void ExtractPaperBlocks(std::string_view text);
