/*
 * Checks the animator with controllers written as XML, on a small tree of root, between and child.
 * `Run` packs the declarations and installs the controller; a test then steps whole frames, or
 * calls `Update` with a time of its own, and reads `Puppet` for the values written and the events
 * received. The frame that enters a state shows its time 0 and 30 frames make a second, so n
 * frames from the start reach (n - 1) / 30 seconds. The last test uses the packer alone and looks
 * at its error messages.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Sprite.h"
#include "tests/support/ExpectedFaults.h"
#include "tests/tools/packer/PackerFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Something to animate, which notes the events that it gets.
class Puppet : public Component, public AnimationEventReceiver {
public:
    // The fields that the XML can key by name. `calls` is left out, as it is only the test's
    // record.
    void ListFields(Fields& fields) override { FIELDS(fields, level, color, label, sprite); }

    bool OnAnimationEvent(const AnimationEvent& event) override
    {
        // Call and text are joined without a gap: `Se` with the text `Tap` is noted as "SeTap".
        calls.push_back(event.call + event.text);
        // The note is made before this, and no member is touched after it, because the component
        // goes down with its object.
        if (event.call == "Vanish")
            GetGameObject()->DestroyNow();
        return true;
    }

    float level = 0;
    Color color = Color::White();
    std::string label;
    Asset<Sprite> sprite;
    std::vector<std::string> calls;
};

// The XML's Puppet elements refer to the component by this name.
ENGINE_COMPONENT(Puppet, "Puppet");

class AnimatorTest : public Packer::PackerFixture {
protected:
    // Packs the declarations and runs the controller "main".
    void Run(const std::string& declarations)
    {
        Write("animation.xml", "<content>" + declarations + "</content>");
        PackCleanly();
        // The declarations therefore have to hold an animator named "main".
        animator->SetController(Resources::Load<AnimatorController>("main"));
    }

    bool IsIn(const char* state) const { return animator->GetCurrentAnimatorStateInfo().IsName(state); }
    float Progress() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime; }

    const Ref<GameObject> object = GameObject::Create("root");
    // Sits two levels down, so its full path from the animator is between/child.
    const Ref<GameObject> child = GameObject::Create("child", GameObject::Create("between", object));
    const Ref<Puppet> puppet = object->AddComponent<Puppet>();
    const Ref<Animator> animator = object->AddComponent<Animator>();
};

TEST_F(AnimatorTest, WritesFieldsChannelsAndObjectsAndLetsGoAtTheEnd)
{
    child->AddComponent<RectTransform>()->SetAnchoredPosition({100, 50});
    Write("star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    Run(R"(<animator name="main"><state name="In">
             <Puppet level="2, 1: 10 InQuad" color.a="0, 1: 1" label="a, 0.4: b" sprite="star"/>
             <object path="child" offset.x="-40, 1: 0" rotation="0, 1: 720" active="false, 0.9: true"/>
           </state></animator>)");
    Step();
    EXPECT_EQ(puppet->level, 2);
    EXPECT_EQ(puppet->label, "a");
    EXPECT_TRUE(puppet->sprite);

    // At 0.5 s InQuad gives 2 + 8 * 0.25 = 4, and the offset has shrunk from -40 to -20, which
    // puts x at 100 - 20 = 80. The label changed at 0.4, while `active` still waits for 0.9.
    Step(15);
    EXPECT_NEAR(puppet->level, 4, 1e-3f);
    EXPECT_NEAR(puppet->color.a, 0.5f, 1e-3f);
    EXPECT_EQ(puppet->color.r, 1);
    EXPECT_EQ(puppet->label, "b");
    EXPECT_LT(glm::distance(child->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(80, 50)), 1e-3f);
    EXPECT_FALSE(child->IsActiveSelf());

    Step(20);
    EXPECT_EQ(child->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(100, 50));
    EXPECT_TRUE(child->IsActiveSelf());
    // The state ended at 1 s and no longer writes, so this value survives. Its progress runs on
    // all the same: 60 frames after the first make 2 s, twice its length.
    puppet->level = -1;
    Step(25);
    EXPECT_EQ(puppet->level, -1);
    EXPECT_NEAR(Progress(), 2, 1e-3f);
}

TEST_F(AnimatorTest, AWatcherSeesEveryStateBeginAndEnd)
{
    Run(R"(<animator name="main" default="">
             <state name="Blink" trigger="Go" next="Idle" length="0.001"/>
             <state name="Idle" loop="true" length="1"/>
             <state name="Hurt" when="flag = 2" length="1"/>
           </animator>)");
    animator->SetTrigger("Go");
    animator->SetTrigger("Unknown");
    Step();
    EXPECT_TRUE(IsIn("Blink") && IsIn("Base Layer.Blink") && Progress() == 0);
    // One frame is much longer than Blink's 0.001 s, yet Blink is seen once at its start and once
    // at its end before Idle follows.
    Step();
    EXPECT_TRUE(IsIn("Blink") && Progress() >= 1);
    Step();
    EXPECT_TRUE(IsIn("Idle"));

    animator->SetInteger("flag", 2);
    // The first of these frames enters Hurt, and the other 15 bring it to 0.5.
    Step(16);
    // Playing the state that already runs leaves it where it is; a restart would put the progress
    // back to 0.
    animator->Play("Hurt");
    EXPECT_TRUE(IsIn("Hurt"));
    EXPECT_NEAR(Progress(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ActivationRestartsItButKeepsThatFramesTriggers)
{
    Run(R"(<animator name="main"><state name="Idle" length="1"/><state name="Open"/><state name="Close"/></animator>)");
    animator->Play("Open");
    // Disabling the component alone keeps the state, unlike deactivating the object below, which
    // goes back to the first state.
    animator->SetEnabled(false);
    Step();
    animator->SetEnabled(true);
    EXPECT_TRUE(IsIn("Open"));

    object->SetActive(false);
    // A frame passes before the object is active again, so this trigger is lost.
    animator->SetTrigger("Close");
    Step();
    object->SetActive(true);
    Step();
    EXPECT_TRUE(IsIn("Idle") && Progress() == 0);

    object->SetActive(false);
    // No frame passes here, so both triggers outlive the restart. They are used up one a frame in
    // the order they were set, although Open is declared before Close. States that declare no
    // trigger answer to their own names.
    animator->SetTrigger("Close");
    animator->SetTrigger("Open");
    object->SetActive(true);
    Step();
    EXPECT_TRUE(IsIn("Close"));
    Step();
    EXPECT_TRUE(IsIn("Open"));
}

TEST_F(AnimatorTest, BlendsFadesAndLayersAndCanBeSampledByHand)
{
    Run(R"(<animator name="main">
             <state name="Rise"><Puppet level="0, 2: 20"/></state>
             <state name="Fall" like="Rise" reverse="true"/>
             <state name="High"><Puppet level="100"/></state>
             <layer name="Face" weight="0"><state name="Smile"><Puppet level="0"/></state></layer>
           </animator>)");
    // With speed 0 and `Update(0)` the pose is sampled without moving on. Fall is Rise backwards,
    // so 0.5 s into it is Rise at 1.5 s: 20 * 1.5 / 2 = 15.
    animator->SetSpeed(0);
    animator->PlayInFixedTime(Animator::StringToHash("Fall"), 0, 0.5f);
    animator->Update(0);
    EXPECT_FLOAT_EQ(puppet->level, 15);

    animator->SetSpeed(1);
    animator->CrossFadeInFixedTime("High", 1);
    // The fade starts from the pose that was left, held at 15: 15 * 0.8 + 100 * 0.2 = 32. Had Fall
    // run on to 13, the result would be 30.4.
    animator->Update(0.2f);
    EXPECT_FLOAT_EQ(puppet->level, 32);
    // Completes the fade, which leaves 100. Layer 1 then pulls a quarter of the way to its 0: 100
    // * 0.75 + 0 * 0.25 = 75.
    animator->Update(1);
    animator->SetLayerWeight(1, 0.25f);
    Step(3);
    EXPECT_FLOAT_EQ(puppet->level, 75);
}

TEST_F(AnimatorTest, EventsFireOnceARoundAndMayDestroyTheAnimator)
{
    Run(R"(<animator name="main">
             <state name="Loop" loop="true" length="1"><event call="Start"/><event time="0.5" call="Se" text="Tap"/></state>
             <state name="End"><event call="Vanish"/><event call="Late"/></state>
           </animator>)");
    // The time reaches 39 / 30 = 1.3 s, which passes the event at 0 twice and the one at 0.5 once.
    Step(40);
    EXPECT_THAT(puppet->calls, ElementsAre("Start", "SeTap", "Start"));

    // Keeps the component readable after its object has been destroyed.
    const auto kept = puppet.Keep();
    animator->SetTrigger("End");
    Step(2);
    // Late is due at the same time as Vanish but is dropped, since the first event has destroyed
    // the animator.
    EXPECT_EQ(kept->calls.back(), "Vanish");
}

TEST_F(AnimatorTest, ExtendsAnotherControllerAndOverridesItsClips)
{
    Run(R"(<animator name="base">
             <state name="Idle"><Puppet level="1"/></state>
             <state name="Open" next="Idle"><Puppet level="2"/></state>
           </animator>
           <animator name="main" extends="base">
             <state name="Open"><Puppet level="3"/></state>
             <override original="Idle" clip="four"/>
           </animator>
           <clip name="four"><Puppet level="4"/></clip>
           <clip name="five"><Puppet level="5"/></clip>)");
    // Idle is inherited from "base", but its clip is overridden, so the level is 4 and not 1.
    Step();
    EXPECT_EQ(puppet->level, 4);

    const Asset<AnimatorController> own = AnimatorController::MakeOverride(animator->Controller());
    animator->SetController(own);
    animator->SetTrigger("Open");
    Step(5);
    // The Open of "main" replaces the inherited one, which would give 2.
    EXPECT_EQ(puppet->level, 3);
    // The state that is playing takes up the new clip on the next frame, without being played
    // again.
    own->SetOverride("Open", Resources::Load<AnimationClip>("five"));
    Step();
    EXPECT_EQ(puppet->level, 5);
}

TEST_F(AnimatorTest, AMissingStateOrTargetIsAFault)
{
    Run(R"(<animator name="main"><state name="Idle">
             <object path="typo" scale="2"/><object path="extra" optional="true" scale="2"/>
           </state></animator>)");
    const Testing::ExpectedFaults faults;
    animator->Play("");
    animator->Play("Nowhere");
    Step(3);
    // The list has to match exactly: the missing target is reported once over three frames, and
    // the optional one not at all.
    EXPECT_THAT(faults.Messages(), ElementsAre(HasSubstr("no state Nowhere"), HasSubstr("typo")));
}

TEST_F(AnimatorTest, APathFromAWholeModelFindsWhatIsLeftOfItBelowTheAnimator)
{
    // Made on a model whose top object "MDL_WHOLE" this one lacks; "typo/nowhere" is still nowhere.
    Run(R"(<animator name="main"><state name="Idle">
             <object path="MDL_WHOLE/between/child" scale="2"/><object path="typo/nowhere" scale="2"/>
           </state></animator>)");
    const Testing::ExpectedFaults faults;
    Step();
    // A single number scales x and y and leaves z at 1.
    EXPECT_EQ(child->GetTransform()->LocalScale(), Vector3(2, 2, 1));
    EXPECT_THAT(faults.Messages(), ElementsAre(HasSubstr("typo/nowhere")));
}

TEST_F(AnimatorTest, ThePackerNamesTheLineOfAMistake)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(<state name="A"><Nothing level="1"/></state>)", "unknown component"},
        {R"(<state name="A"><Puppet level.x="1"/></state>)", "no field"},
        {R"(<state name="A"><Puppet level="0, 1: 1 OutQaud"/></state>)", "not a number"},
        {R"(<state name="A"><Puppet level="0, 1"/></state>)", "needs a time"},
        {R"(<state name="A"><Puppet level="1: 0, 0: 1"/></state>)", "order"},
        {R"(<state name="A"><Puppet sprite="absent"/></state>)", "absent"},
        {R"(<state name="A" next="B"/>)", "no state B"},
    };
    // Each round overwrites the same file, so one mistake is packed at a time and exactly one
    // error is expected.
    for (const auto& [state, complaint] : cases) {
        Write("bad.xml", "<animator name=\"bad\">\n" + state + "\n</animator>");
        EXPECT_THAT(Pack(options).errors, ElementsAre(AllOf(HasSubstr("bad.xml:2"), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace Engine
