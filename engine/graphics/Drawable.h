#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

#include <compare>
#include <span>

namespace Engine {

class Camera;
class DrawList;

// Everything on a later layer is drawn over everything on an earlier one.
enum class SortingLayer { Default, UI };
EnumNames NamesOf(SortingLayer);

// Of two things that one camera sees, the one with the greater key is drawn over the other.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;
    int age = 0;

    auto operator<=>(const SortKey&) const = default;
};

// Something that is drawn as a whole: a canvas or a renderer. A class that overrides OnEnable or OnDisable calls these.
class Drawable : public Component {
public:
    Drawable();

    // The enabled ones.
    static std::span<Drawable* const> All();

    void ListFields(Fields& fields) override;

    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // In these, no camera means the overlay, which is drawn over the pictures of all cameras.
    SortKey SortKeyFor(const Camera* camera) const;
    virtual bool IsSeenBy(const Camera* camera) const;
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    int serialNumber;
};

} // namespace Engine
