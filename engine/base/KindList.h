#pragma once

#include "engine/base/Fields.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A list whose elements are records of several classes derived from one base, each read from a child element named by
// its kind: `<Attack frame="0"/>`. The base needs a virtual ListFields. Kinds register themselves beside their code:
//
//     ENGINE_KIND(BattleSeq_Base, BattleSeq_Attack, "Attack");
//
// Listed under `Fields::AnyElementKey`, the list takes every child element that no other field has taken.
namespace Engine {

template <class Base>
class KindRegistry {
public:
    using Factory = std::shared_ptr<Base> (*)();

    static bool Register(std::string_view kind, Factory factory)
    {
        Factories().emplace(std::string(kind), factory);
        return true;
    }

    // Null for a kind nobody registered.
    static std::shared_ptr<Base> Make(std::string_view kind)
    {
        const auto found = Factories().find(kind);
        return found == Factories().end() ? nullptr : found->second();
    }

private:
    // Filled while the libraries load, and never changed after.
    static std::map<std::string, Factory, std::less<>>& Factories()
    {
        static std::map<std::string, Factory, std::less<>> factories;
        return factories;
    }
};

template <class Base>
struct KindList {
    std::vector<std::shared_ptr<Base>> items;
};

// Elements are made only by kind: Reset empties the list, so a reader that asks for blank ones finds none.
template <class Base>
class FieldTypeOf<KindList<Base>> : public BasicFieldType<KindList<Base>, FieldKind::List> {
public:
    std::size_t Size(const void* value) const override { return this->Of(value).items.size(); }
    void Reset(void* value, std::size_t) const override { this->Of(value).items.clear(); }
    Field Element(void* value, std::size_t index) const override { return Field::Of(*this->Of(value).items.at(index)); }

    bool AppendOfKind(void* value, std::string_view kind) const override
    {
        std::shared_ptr<Base> element = KindRegistry<Base>::Make(kind);
        if (!element)
            return false;
        this->Of(value).items.push_back(std::move(element));
        return true;
    }
};

} // namespace Engine

#define ENGINE_KIND(Base, Class, name)                                                                                 \
    [[maybe_unused]] static const bool Class##KindRegistered = ::Engine::KindRegistry<Base>::Register(                 \
        name, []() -> std::shared_ptr<Base> { return std::make_shared<Class>(); })
