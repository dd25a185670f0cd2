#pragma once
// Templates: pages, popups and widgets are built by code registered under a name, the stand-in
// for the original platform's prefabs. A builder makes one object tree (its components, its
// named children) under the parent it is given and returns the tree's root.
//
// Names are whole resource paths and are matched exactly, folders included: the game asks for
// "UI/" + kind + "/" + name, so "UI/Popup/UIPopupNotice" and "UI/Components/UIPopupNotice" are
// two different templates, and a bare "UIPopupNotice" finds neither. A loader keyed by the last
// segment alone would let two folders shadow each other silently.
//
// Instantiating a name that is not registered gives null and one debug log line; it never
// throws. A builder that throws lets the exception through to its caller (the frame boundary
// catches it); whatever it had already made stays in the tree.
//
// The registry is process-wide; each new engine starts it empty. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// Makes a new object tree under `parent` (null: a scene root) and returns its root.
using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

// A registered template, as a value the game can keep in its caches and instantiate again
// later. An empty Template (no such name) instantiates nothing.
class Template {
public:
    Template() = default;
    Template(std::string name, TemplateBuilder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

    // A new copy: the builder's root, placed under `parent` (null: a scene root) even when the
    // builder put it elsewhere. Null when the template is empty or the builder made nothing.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

private:
    std::string name_;
    TemplateBuilder builder_;
};

class Templates {
public:
    // Registers or replaces the builder of `name`. An empty name or builder is refused (false,
    // with a log line).
    static bool Register(std::string_view name, TemplateBuilder builder);
    static bool Has(std::string_view name);
    // The template of `name`, or an empty one (with a debug log line) when none is registered.
    static Template Get(std::string_view name);
    // Get(name).Instantiate(parent): the new root, or null.
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    // False when nothing was registered under `name`. Templates already fetched by Get keep
    // their builder.
    static bool Unregister(std::string_view name);
    static void Clear();
    // Every registered name, sorted.
    static std::vector<std::string> Names();
};

}  // namespace engine
