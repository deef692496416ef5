#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Dropdown;
class InputField;
} // namespace Engine

// Components for the list template of a Dropdown. They start afresh each time that the list opens.
namespace VQX {

// Scrolls the list so that the chosen option is in its middle.
class DropdownItemCenterizer : public Component {
public:
    void SetCenterItem();

protected:
    void OnStart() override { SetCenterItem(); }
};

// Adds a field in which typing chooses an option, and a button beside it. Without a pattern for the field, nothing.
class DropdownFinder : public Component {
public:
    void ListFields(Fields& fields) override;

protected:
    void OnStart() override;

    virtual Ref<GameObject> ButtonPattern() const = 0;
    virtual void OnButton() = 0;
    void Choose(int index);

    Ref<Dropdown> parentDropdown;
    Ref<InputField> CopyInput;

private:
    Ref<GameObject> Place(const GameObject& pattern, float shift) const;
    void OnTyped(const std::string& text);

    Ref<GameObject> SrcInput;
};

// Its button goes back to the first option.
class DropdownKeyInput : public DropdownFinder {
public:
    void ListFields(Fields& fields) override;

private:
    Ref<GameObject> ButtonPattern() const override { return DefaultInput; }
    void OnButton() override { Choose(0); }

    Ref<GameObject> DefaultInput;
};

// Its button makes the typed text a new option.
class DropdownKeyInputEx : public DropdownFinder {
public:
    void ListFields(Fields& fields) override;

private:
    Ref<GameObject> ButtonPattern() const override { return NewInput; }
    void OnButton() override;

    Ref<GameObject> NewInput;
};

// Adds a second drop-down beside the list, with options of its own, which follows the first one's choice and scrolling.
class DropdownSubShow : public Component {
public:
    void ListFields(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void FollowScrolling(const GameObject& sideList) const;

    Ref<GameObject> SrcInput;
    std::vector<std::string> data;
    Ref<Dropdown> parentDropdown;
    Ref<Dropdown> thisDropdown;
};

} // namespace VQX
