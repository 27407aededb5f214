/*
 * Makes the light's type, colour, intensity, range and shadow switch reachable by name.
 */
#include "platform/render/Light.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Light, c) {
  c.Field("type", &Light::type);
  c.Field("color", &Light::color);
  c.Field("intensity", &Light::intensity);
  c.Field("range", &Light::range);
  c.Field("shadows", &Light::shadows);
}

}  // namespace sp
