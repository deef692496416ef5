#pragma once

#include "engine/assets/Markup.h"
#include "engine/base/Fields.h"

namespace Engine {

// Fills records from markup through their field lists; see "Values" in docs/content.md. An unknown key or a value that
// does not fit is a ContentError. Links and assets are left to the classes that know where to look for them.
class MarkupReader {
public:
    virtual ~MarkupReader() = default;

    template <Record T>
    void Read(const Markup& element, T& record)
    {
        ReadRecord(element, Field::Of(record));
    }

    void ReadRecord(const Markup& element, Field record);

protected:
    virtual void ReadLink(const Markup::Attribute& path, Field link);
    virtual void ReadAsset(const Markup::Attribute& name, Field asset);

private:
    class RecordVisitor;

    void ReadAttribute(const Markup::Attribute& attribute, Field field);
    void ReadElement(const Markup& element, Field field);
};

} // namespace Engine
