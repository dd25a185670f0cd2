#pragma once
// A look laid around a label's glyphs, on the label's own object: an outline in its own colour,
// whose alpha multiplies the label's. It changes neither the layout nor the printed size, and
// the style None draws nothing, whatever the colour. A label without one draws plain glyphs.

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class TextEffect : public Component {
public:
    enum class Style { None, Outline };

    Style GetStyle() const { return style_; }
    void SetStyle(Style style) { style_ = style; }
    const Color& GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    Style style_ = Style::None;
    Color color_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
