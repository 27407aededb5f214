/*
 * Registers the sprite, the tint and the touch flag as named fields.
 */
#include "platform/ui/Image.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Image, c) {
  c.Field("sprite", &Image::sprite);
  c.Field("color", &Image::color);
  c.Field("raycastTarget", &Image::raycastTarget);
}

}  // namespace sp
