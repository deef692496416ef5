#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <cstdint>
#include <string>

namespace Engine {
class Text;
}

namespace VQX {

// Shows on the text of its object how much memory the process uses, in whole megabytes.
class MemoryProf : public Component {
public:
    static std::string Format(std::int64_t kilobytes);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Text> m_Text;
};

// Marks a scene for performance read-outs. Nothing reads it in this edition.
class PerfInfo : public Component {
public:
    bool isEnablePerf = true;

    void ListFields(Fields& fields) override;
};

} // namespace VQX
