/*
 * Finds the content between an opening tag and the next closing tag in a text. FindTag does the
 * search. FindTagContent returns the content as a view limited by a capacity, FindTagRange returns
 * only its offsets, and CopyTagContent copies it with a terminator into a caller's buffer. Each
 * gives its failure value and leaves its outputs untouched when the tags are not found.
 */
#include "dialogs/tag_scan.h"

#include <cstring>

std::optional<TagRange> FindTag(std::string_view text, std::string_view open_tag,
                                std::string_view close_tag, std::size_t start_offset) {
  // An offset at or past the end finds nothing, so an empty text never matches.
  if (start_offset >= text.size()) return std::nullopt;
  const std::size_t open = text.find(open_tag, start_offset);
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t start = open + open_tag.size();
  // An opening tag at the very end of the text has no content after it and counts as not found.
  if (start >= text.size()) return std::nullopt;
  // The first closing tag after the opening one ends the content, so a nested element of the same
  // name is not matched.
  const std::size_t end = text.find(close_tag, start);
  if (end == std::string_view::npos) return std::nullopt;
  return TagRange{start, end};
}

std::optional<std::string_view> FindTagContent(std::string_view text, std::string_view open_tag,
                                               std::string_view close_tag, std::size_t capacity,
                                               std::size_t start_offset) {
  const auto range = FindTag(text, open_tag, close_tag, start_offset);
  // The content must be shorter than the capacity, leaving room for a terminator: a capacity of
  // 100 accepts at most 99 characters.
  if (!range || range->end - range->start >= capacity) return std::nullopt;
  return text.substr(range->start, range->end - range->start);
}

int FindTagRange(std::string_view text, std::string_view open_tag, std::string_view close_tag,
                 std::size_t start_offset, std::size_t* content_start, std::size_t* content_end) {
  const auto range = FindTag(text, open_tag, close_tag, start_offset);
  if (!range) return -1;
  if (content_start != nullptr) *content_start = range->start;
  if (content_end != nullptr) *content_end = range->end;
  return 0;
}

int CopyTagContent(std::string_view text, std::string_view open_tag, std::string_view close_tag,
                   std::size_t start_offset, std::size_t* content_start, std::size_t* content_end,
                   char* destination, std::size_t destination_size) {
  const auto range = FindTag(text, open_tag, close_tag, start_offset);
  // The destination needs room for the content and its terminator: 5 characters need at least 6
  // bytes.
  if (!range || destination == nullptr || range->end - range->start >= destination_size) {
    return -1;
  }
  const std::size_t length = range->end - range->start;
  std::memcpy(destination, text.data() + range->start, length);
  destination[length] = 0;
  if (content_start != nullptr) *content_start = range->start;
  if (content_end != nullptr) *content_end = range->end;
  return 0;
}
