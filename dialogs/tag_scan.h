// Finding an element of the definitions text by its open and close tags. The
// scan knows no structure: the first open tag from the start offset wins, its
// close tag is the first one after it, and the content may hold anything.
// Tags compare byte for byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Where an element's content lies: bytes [start, end) of the text.
struct TagRange {
  std::size_t start;
  std::size_t end;
};

std::optional<TagRange> FindTag(std::string_view text, std::string_view open_tag,
                                std::string_view close_tag, std::size_t start_offset = 0);

// The element's content when it is found and shorter than `capacity` bytes (a
// buffer of that size holds it with a terminator); otherwise nothing, as if
// the element were missing.
std::optional<std::string_view> FindTagContent(std::string_view text, std::string_view open_tag,
                                               std::string_view close_tag, std::size_t capacity,
                                               std::size_t start_offset = 0);

// 0 when found, with the content's start and end; -1 when not, leaving the
// outputs untouched.
int FindTagRange(std::string_view text, std::string_view open_tag, std::string_view close_tag,
                 std::size_t start_offset, std::size_t* content_start, std::size_t* content_end);

// As FindTagRange, and copies the content with a terminator into the
// destination. Content that does not fit counts as not found: nothing is
// written then.
int CopyTagContent(std::string_view text, std::string_view open_tag, std::string_view close_tag,
                   std::size_t start_offset, std::size_t* content_start, std::size_t* content_end,
                   char* destination, std::size_t destination_size);
