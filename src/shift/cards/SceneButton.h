// Lets a button open a scene by name.
#pragma once

#include "engine/Stage.h"
#include "engine/objects/Schema.h"

namespace marvoni {

class SceneButton : public Component {
public:
    void LoadScene(const std::string& name) { loadScene(name); }

    static void describe(Schema<SceneButton>& schema) { schema.action("LoadScene", &SceneButton::LoadScene); }
};

} // namespace marvoni
