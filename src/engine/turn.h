#pragma once
// The turn of a flat picture, as Euler angles in degrees, on the object that carries it: about y
// (between 90 and 270 the picture shows its back, its mirror image) and about z (counter-clockwise
// in the screen plane). The mirror is the object's x scale turned negative, which every drawing
// and hit already honours; the z turn is applied when drawing: each widget under turned objects
// is drawn turned about its own centre by their turns added up (a mirrored ancestor reverses the
// turns below it). Children keep the places their transforms give them, so a turn suits a
// picture centred on its turned object, as a prop's visual is.

#include "engine/object.h"

namespace engine {

class Turn : public Component {
public:
    // Sets both angles; the mirror goes into the x scale's sign at once.
    void SetEuler(float y, float z);
    float EulerY() const { return eulerY_; }
    float EulerZ() const { return eulerZ_; }
    bool Mirrored() const;

    // The same factor on both axes, keeping the mirror.
    static void SetUniformScale(GameObject& object, float scale);
    // The turn an object is drawn with: the z turns of it and its ancestors.
    static float WorldRotation(const GameObject& object);
    // The turn on an object, added when it has none.
    static Turn* On(GameObject& object);

private:
    float eulerY_ = 0.0f;
    float eulerZ_ = 0.0f;
};

}  // namespace engine
