#include "engine/widgets/Graphic.h"

#include "engine/objects/Schema.h"

namespace marvoni {
namespace {

// "alpha" is a second way into the colour, for the many images that only start transparent.
constexpr FieldInfo::Operations alphaOperations{
    [](void* colour, const Data& data, FieldReader&) { static_cast<Colour*>(colour)->a = data.toFloat(); },
    [](const void* colour) { return Data(static_cast<const Colour*>(colour)->a); }, [](void*, const CloneMap&) {}};

} // namespace

void Graphic::describe(Schema<Graphic>& schema) {
    schema.field("colour", &Graphic::colour).field("alpha", &Graphic::colour, alphaOperations);
}

} // namespace marvoni
