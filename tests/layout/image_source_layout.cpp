// The host's image source, strip and strip request, byte by byte.
#include "platform/host/graphics/ht_image_source.h"
#include "tests/layout/layout_check.h"

// Each LAYOUT_FIELD is a compile-time check from layout_check.h that the field starts at the given
// byte offset of the 32-bit build and has the given width. Any change to a member's type or order
// in HT_Image_Source therefore stops the build here. Bytes that lie between checked fields are not
// checked, such as 0x00..0x0b before left or 0x2c..0x2f before transform.
LAYOUT_FIELD(HT_Image_Source, left, 0x0c, 4);
LAYOUT_FIELD(HT_Image_Source, first_row, 0x10, 4);
LAYOUT_FIELD(HT_Image_Source, right, 0x14, 4);
LAYOUT_FIELD(HT_Image_Source, last_row, 0x18, 4);
LAYOUT_FIELD(HT_Image_Source, fetch, 0x1c, 4);
LAYOUT_FIELD(HT_Image_Source, release, 0x20, 4);
LAYOUT_FIELD(HT_Image_Source, request_value, 0x24, 4);
LAYOUT_FIELD(HT_Image_Source, request_word, 0x28, 4);
// transform is 72 bytes, the same width as the transform of HT_Strip_Request at 0x50.
LAYOUT_FIELD(HT_Image_Source, transform, 0x30, 72);
LAYOUT_FIELD(HT_Image_Source, foreground, 0x78, 12);
LAYOUT_FIELD(HT_Image_Source, transparent, 0x8c, 1);
LAYOUT_FIELD(HT_Image_Source, user, 0x94, 4);
LAYOUT_FIELD(HT_Image_Source, user2, 0x98, 4);
LAYOUT_FIELD(HT_Image_Source, fetching, 0xa0, 1);

// Only three fields of HT_Image_Strip are pinned and no LAYOUT_SIZE is given, so members placed
// after status or in the gap at 0x08 pass these checks.
LAYOUT_FIELD(HT_Image_Strip, rows, 0x00, 4);
LAYOUT_FIELD(HT_Image_Strip, row_bytes, 0x04, 4);
LAYOUT_FIELD(HT_Image_Strip, status, 0x0c, 4);

// The size of 196 bytes ends exactly after strip_number, which starts at 0xc2 and is 2 bytes wide:
// 0xc2 + 2 = 0xc4 = 196.
LAYOUT_SIZE(HT_Strip_Request, 196);
LAYOUT_FIELD(HT_Strip_Request, left, 0x00, 4);
LAYOUT_FIELD(HT_Strip_Request, first_row, 0x04, 4);
LAYOUT_FIELD(HT_Strip_Request, right, 0x08, 4);
LAYOUT_FIELD(HT_Strip_Request, last_row, 0x0c, 4);
LAYOUT_FIELD(HT_Strip_Request, source_rectangle, 0x10, 16);
LAYOUT_FIELD(HT_Strip_Request, source_value, 0x20, 4);
LAYOUT_FIELD(HT_Strip_Request, pixel_type, 0x24, 4);
LAYOUT_FIELD(HT_Strip_Request, reserved_28, 0x28, 4);
// source_word and bits_per_pixel are 16-bit fields that share the 4-byte slot 0x2c..0x2f.
LAYOUT_FIELD(HT_Strip_Request, source_word, 0x2c, 2);
LAYOUT_FIELD(HT_Strip_Request, bits_per_pixel, 0x2e, 2);
LAYOUT_FIELD(HT_Strip_Request, background, 0x30, 4);
LAYOUT_FIELD(HT_Strip_Request, key, 0x34, 4);
LAYOUT_FIELD(HT_Strip_Request, foreground, 0x38, 4);
LAYOUT_FIELD(HT_Strip_Request, serial, 0x3c, 4);
LAYOUT_FIELD(HT_Strip_Request, palette, 0x40, 4);
LAYOUT_FIELD(HT_Strip_Request, reserved_44, 0x44, 4);
LAYOUT_FIELD(HT_Strip_Request, scale, 0x48, 8);
LAYOUT_FIELD(HT_Strip_Request, transform, 0x50, 72);
LAYOUT_FIELD(HT_Strip_Request, reserved_98, 0x98, 4);
LAYOUT_FIELD(HT_Strip_Request, reserved_9c, 0x9c, 12);
LAYOUT_FIELD(HT_Strip_Request, clip_points, 0xa8, 4);
LAYOUT_FIELD(HT_Strip_Request, clip_point_count, 0xac, 4);
LAYOUT_FIELD(HT_Strip_Request, clip_contour_count, 0xb0, 4);
LAYOUT_FIELD(HT_Strip_Request, reserved_b4, 0xb4, 12);
LAYOUT_FIELD(HT_Strip_Request, strip_count, 0xc0, 2);
LAYOUT_FIELD(HT_Strip_Request, strip_number, 0xc2, 2);
