/*
 * Registers the image's sprite and colour by name for reflection.
 */
#include "platform/Image.h"

#include "platform/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Image, c) {
  c.Field("sprite", &Image::sprite);
  c.Field("color", &Image::color);
}

}  // namespace sp
