#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

// The bags of the haori's sleeves, which hang below the forearm to a hand's length, and the cloth below the forearm
// of the festival kimono's wide sleeves hang by their weight in every pose. The dress is made with each sleeve hanging
// down as she stands calm, and each corner that hangs weighed, by its drop over BagSpan, to the forearm's helper joint
// "j_cuff", which moves with the forearm while it is left where it is. After the animation this moves that joint by
// BagSpan times the way the sleeve falls less the calm way down, in the forearm's frame, so that every corner falls by
// its drop along that way: a raised forearm's sleeve hangs down from it, where it stood out with the forearm as a fin
// or a stiff panel, and a calm arm's is as it was made. Either dress hangs so, each by its own drops.
namespace VQX {

class SleeveBags : public Component {
public:
    // The drop over which a corner of a bag takes the whole of its weight on "j_cuff"; the dress is weighed with
    // the same span.
    static constexpr float BagSpan = 0.3f;
    // The way down as she stands calm, in the rest frame of each forearm: the dress hangs its bags so (CALM_ARM of
    // the models' parts, near the idle's free arm).
    static constexpr Vector3 CalmDownL{0.842069f, -0.002206f, 0.539366f};
    static constexpr Vector3 CalmDownR{0.842068f, 0.002206f, 0.539368f};

    // The way a bag falls in its forearm's frame, for the way down there: down, but never nearer the forearm than as
    // she stands calm, lest it fold into the arm or the hand, nor back along it towards the elbow, nor round it by
    // more than a right angle from the calm way, lest the corners under the arm come up through it; a forearm held
    // upright lets it hang the calm way round. `alongForearm` is the forearm's way towards the hand, `calmDown` the
    // way down as she stands calm, both of unit length.
    static Vector3 WayOfFall(Vector3 down, Vector3 alongForearm, Vector3 calmDown);

    void ListFields(Fields& fields) override;

    // Finds the forearms and their bags' joints below the object, which stand at rest the first time; done on
    // creation, and again for a skeleton that is not yet on an active object.
    void Setup();
    // Moves each forearm's "j_cuff" for the pose that the arms are in now.
    void Hang();

protected:
    void OnCreate() override;
    void OnAfterAnimation() override;

private:
    struct Bag {
        Ref<Transform> forearm;
        Ref<Transform> cuff;
        Vector3 cuffAtRest{};
        Vector3 calmDown{};
    };

    std::vector<Bag> bags;
    // Where each side's "j_cuff" stands in its forearm as the skeleton was made, L then R: kept, so that a copy of a
    // posed character starts from the rest as well.
    Vector3 cuffAtRestL{};
    Vector3 cuffAtRestR{};
    bool isRestKnown = false;
};

} // namespace VQX
