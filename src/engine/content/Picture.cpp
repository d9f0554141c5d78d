/*
 * Lets an empty picture answer with an empty name and a default size, so that callers need no null
 * check.
 */
#include "engine/content/Picture.h"

#include "engine/content/PictureSource.h"

namespace marvoni {

Picture::Picture() = default;
Picture::Picture(std::shared_ptr<const PictureSource> source) : data(std::move(source)) {}
Picture::Picture(const Picture&) = default;
Picture& Picture::operator=(const Picture&) = default;
Picture::~Picture() = default;

// Compares names rather than sources, so two separately composed copies of one drawing and its
// variants are equal.
bool Picture::operator==(const Picture& other) const {
    return name() == other.name();
}

const std::string& Picture::name() const {
    static const std::string none;
    return data ? data->name : none;
}

Vec2 Picture::size() const {
    return data ? Vec2{data->drawing.width, data->drawing.height} : Vec2();
}

} // namespace marvoni
