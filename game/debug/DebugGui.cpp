/*
 * Keeps a pool of canvas buttons and hands them out by call order within a frame. Begin resets the
 * counter, each Button call takes the next slot, places and labels it and reads its press flag,
 * and End hides the slots that were not taken. Slots are created on first need and then reused.
 */
#include "game/debug/DebugGui.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"

namespace VQX::Dbg {
namespace {

constexpr Color Face{0.16f, 0.18f, 0.36f, 0.9f};
constexpr Color Label{1, 1, 1, 1};
constexpr int OnTop = 900;
const Vector2 TopLeft{0, 1};

} // namespace

VQX_COMPONENT(DebugGui, "VQX.Dbg.DebugGui");

void DebugGui::OnCreate()
{
    canvasGO = GameObject::Create("DebugGuiCanvas", GetGameObject());
    const Ref<Canvas> canvas = canvasGO->AddComponent<Canvas>();
    canvas->SetSortingOrder(OnTop);
    canvasGO->AddComponent<GraphicRaycaster>();
}

void DebugGui::Begin()
{
    used = 0;
}

bool DebugGui::Button(Rect place, std::string_view text, int fontSize)
{
    // A slot belongs to a position in the call order, not to a text, so callers should keep that
    // order steady from frame to frame.
    Slot& slot = SlotAt(used++);
    slot.object->SetActive(true);
    const Ref<RectTransform> rect = slot.object->GetComponent<RectTransform>();
    rect->SetAnchors(TopLeft, TopLeft);
    rect->SetPivot(TopLeft);
    // Anchor and pivot are the top left corner and canvas y grows upward, so a y of 40 becomes
    // -40.
    rect->SetAnchoredPosition({static_cast<float>(place.x), -static_cast<float>(place.y)});
    rect->SetSizeDelta({static_cast<float>(place.width), static_cast<float>(place.height)});
    slot.text->SetText(std::string(text));
    slot.text->SetFontSize(fontSize);
    // Reads and clears the flag in one step, so a click is answered once.
    return std::exchange(*slot.pressed, false);
}

void DebugGui::End()
{
    // Clearing the flag as well keeps an old press from being answered when the slot is used
    // again.
    for (std::size_t index = used; index < slots.size(); ++index) {
        slots[index].object->SetActive(false);
        *slots[index].pressed = false;
    }
}

std::vector<std::string> DebugGui::ShownTexts() const
{
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < used && index < slots.size(); ++index)
        texts.push_back(slots[index].text->GetText());
    return texts;
}

DebugGui::Slot& DebugGui::SlotAt(std::size_t index)
{
    while (slots.size() <= index) {
        Slot slot;
        slot.object = GameObject::Create("DebugButton" + std::to_string(slots.size()), canvasGO);
        slot.object->AddComponent<Image>()->SetColor(Face);
        slot.button = slot.object->AddComponent<Engine::Button>();
        slot.pressed = std::make_shared<bool>(false);
        // The handler shares ownership of the flag instead of pointing into the slot, because
        // slots move when the vector grows.
        slot.button->clicked.Subscribe([pressed = slot.pressed] { *pressed = true; });
        const Ref<GameObject> label = GameObject::Create("Text", slot.object);
        const Ref<RectTransform> labelRect = label->AddComponent<RectTransform>();
        labelRect->SetAnchors({0, 0}, {1, 1});
        labelRect->SetSizeDelta({0, 0});
        slot.text = label->AddComponent<Text>();
        slot.text->SetColor(Label);
        slot.text->SetAlignment(TextAnchor::MiddleCenter);
        slots.push_back(std::move(slot));
    }
    return slots[index];
}

} // namespace VQX::Dbg
