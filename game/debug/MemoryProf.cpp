/*
 * Writes the used memory to the Text beside it on every update, and lists the flag of a second,
 * passive component as a field.
 */
#include "game/debug/MemoryProf.h"

#include "engine/base/Fields.h"
#include "engine/canvas/Text.h"
#include "game/core/util/Util.h"

namespace VQX {

VQX_COMPONENT(MemoryProf, "VQX.MemoryProf");
VQX_COMPONENT(PerfInfo, "VQX.PerfInfo");

namespace {

constexpr std::int64_t KilobytesPerMegabyte = 1024;

} // namespace

// Whole-number division drops the remainder: 2047 gives "1MB".
std::string MemoryProf::Format(std::int64_t kilobytes)
{
    return fmt::format("{0}MB", kilobytes / KilobytesPerMegabyte);
}

void MemoryProf::OnStart()
{
    m_Text = GetComponent<Text>();
}

void MemoryProf::OnUpdate()
{
    if (m_Text)
        m_Text->SetText(Format(Util::GetUsedMemorySize()));
}

void PerfInfo::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, isEnablePerf);
}

} // namespace VQX
