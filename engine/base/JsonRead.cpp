#include "engine/base/Json.h"

#include "engine/base/JsonParser.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

// Records are read straight from the parser's events, with no tree of the text in between: building that tree costs
// more than the reading itself, and the master data is some twenty megabytes of it.
namespace Engine::Json {
namespace {

namespace json = boost::json;

// The `Word` that lies at `at`, read whatever its alignment.
template <std::unsigned_integral Word>
Word WordAt(const char* at)
{
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether the first and the last `Count` words of two texts of `size` bytes are the same; `size` is that many words
// at least, and the two runs may overlap.
template <std::unsigned_integral Word, std::size_t Count = 1>
bool AreEndsSame(const char* left, const char* right, std::size_t size)
{
    const std::size_t last = size - Count * sizeof(Word);
    for (std::size_t at = 0; at < Count * sizeof(Word); at += sizeof(Word)) {
        if (WordAt<Word>(left + at) != WordAt<Word>(right + at) ||
            WordAt<Word>(left + last + at) != WordAt<Word>(right + last + at))
            return false;
    }
    return true;
}

// Whether two texts of `size` bytes are the same. Up to 32 bytes, as nearly all keys are, in a few reads of each end
// with no call: the reader compares every key of the text with the one it expects there.
bool IsSameText(const char* left, const char* right, std::size_t size)
{
    if (size > 32)
        return std::memcmp(left, right, size) == 0;
    if (size >= 16)
        return AreEndsSame<std::uint64_t, 2>(left, right, size);
    if (size >= 8)
        return AreEndsSame<std::uint64_t>(left, right, size);
    if (size >= 4)
        return AreEndsSame<std::uint32_t>(left, right, size);
    return size == 0 || (left[0] == right[0] && left[size / 2] == right[size / 2] && left[size - 1] == right[size - 1]);
}

bool IsSameKey(std::string_view left, std::string_view right)
{
    return left.size() == right.size() && IsSameText(left.data(), right.data(), left.size());
}

// What the reader knows of one type of record: the keys of its field list, learnt from the first record of the type,
// and where that record's fields lay from its start. Once `RecordsToTrust` records of a list have had the same fields
// at the same places, each inside its own element, the type's fields are taken to be members at those places in
// every record of it, and its field list is not asked again.
class KnownType {
public:
    static constexpr int RecordsToTrust = 2;

    // A field of the type's records: its type, and where it lies from a record's start.
    struct Place {
        Field field; // the first record's, which gives the type
        std::ptrdiff_t offset = 0;

        Field In(void* record) const { return field.AtAddress(static_cast<char*>(record) + offset); }
    };

    bool IsLearnt() const { return isLearnt; }
    bool IsSettled() const { return confirmed >= RecordsToTrust; }
    const std::vector<std::string>& Keys() const { return keys; }
    // Of a settled type, one for each key.
    const Place* Places() const { return places.data(); }

    void Learn(std::string_view key) { keys.emplace_back(key); }
    void EndLearning() { isLearnt = true; }

    // After the fields of a record have been listed under the type's keys; `size`, where known, is how far the
    // record lies from the one before it in its list.
    void Compare(const std::vector<Field>& members, const void* record, std::optional<std::ptrdiff_t> size)
    {
        if (confirmed < 0)
            return;
        if (!hasPlaces) {
            for (const Field member : members)
                places.push_back({member, OffsetIn(member, record)});
            hasPlaces = true;
        } else if (!IsAlike(members, record)) {
            confirmed = -1;
        } else if (size && std::ranges::all_of(places, [&](const Place& place) { return place.offset < *size; })) {
            ++confirmed;
        }
    }

private:
    static std::ptrdiff_t OffsetIn(Field member, const void* record)
    {
        return static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(member.Address()) -
                                           reinterpret_cast<std::uintptr_t>(record));
    }

    bool IsAlike(const std::vector<Field>& members, const void* record) const
    {
        if (members.size() != places.size())
            return false;
        for (std::size_t index = 0; index < members.size(); ++index) {
            const Place& place = places[index];
            const bool isInside = place.offset >= 0 && OffsetIn(members[index], record) == place.offset;
            if (!isInside || &members[index].Type() != &place.field.Type())
                return false;
        }
        return true;
    }

    std::vector<std::string> keys;
    bool isLearnt = false;
    std::vector<Place> places;
    bool hasPlaces = false;
    // How many records inside their elements had their fields where the first had; -1 once one had not.
    int confirmed = 0;
};

// Collects the fields of one record, checking their keys against what its type listed before. A record whose list
// differs from its type's keeps keys of its own.
class MemberCollector final : public Fields {
public:
    MemberCollector(std::vector<Field>& members, std::vector<std::string>& ownKeys, KnownType& known)
        : members(members), ownKeys(ownKeys), known(known), isLearning(!known.IsLearnt())
    {
        members.clear();
        ownKeys.clear();
    }

    void Visit(std::string_view key, Field field) override
    {
        const std::size_t index = members.size();
        members.push_back(field);
        if (isLearning) {
            known.Learn(key);
            return;
        }
        const std::vector<std::string>& keys = known.Keys();
        if (!isOwn && (index >= keys.size() || keys[index] != key))
            BecomeOwn(index);
        if (isOwn)
            ownKeys.emplace_back(key);
    }

    // The keys of the collected members, once all are.
    const std::vector<std::string>& Keys()
    {
        if (isLearning)
            known.EndLearning();
        else if (!isOwn && members.size() != known.Keys().size())
            BecomeOwn(members.size());
        return isOwn ? ownKeys : known.Keys();
    }

    bool HasTypesKeys() const { return !isOwn; }

private:
    // The first `matched` keys were the type's.
    void BecomeOwn(std::size_t matched)
    {
        isOwn = true;
        ownKeys.assign(known.Keys().begin(), known.Keys().begin() + static_cast<std::ptrdiff_t>(matched));
    }

    std::vector<Field>& members;
    std::vector<std::string>& ownKeys;
    KnownType& known;
    bool isLearning;
    bool isOwn = false;
};

// What the values inside one object or array go to.
struct Frame {
    enum class Shape { Record, List, Channels, Skipped };

    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    Shape shape = Shape::Skipped;
    std::optional<Field> field;
    // Record: its members and their keys, and the member that the next value goes to; Channels: the channel.
    std::vector<Field> members;
    std::vector<std::string> ownKeys;
    const std::vector<std::string>* keys = nullptr; // its type's, or `ownKeys`
    void* record = nullptr;
    // A record whose members are its type's, at their places: where they lie. Null for any other frame.
    const KnownType::Place* places = nullptr;
    std::size_t target = None;
    // Record: where the next key is looked for first; List: the index of the next element.
    std::size_t next = 0;
};

// How a read went.
struct ReadOutcome {
    bool isRootRead = false;
    // A number that does not fit its field ends the whole read: it is no value to keep a default for.
    std::optional<std::string> outOfRange;
};

// The handler of the parser's events. Each value goes to the field that its key or place names, if it suits that
// field's kind; otherwise the field keeps what it had.
class FieldReader : public JsonText::IgnoringHandler {
public:
    FieldReader(Field root, ReadOutcome& outcome) : root(root), outcome(outcome) {}

    bool on_object_begin(json::error_code&)
    {
        const std::optional<Field> field = NextTarget();
        const FieldKind kind = KindOf(field);
        const bool isRecord = kind == FieldKind::Record;
        const bool isChannels = kind == FieldKind::Vector || kind == FieldKind::Color;
        Settle(field, isRecord || isChannels);
        if (isRecord)
            BeginRecord(*field);
        else
            Push(isChannels ? Frame::Shape::Channels : Frame::Shape::Skipped, field);
        return true;
    }

    bool on_object_end(std::size_t, json::error_code&)
    {
        if (top->shape == Frame::Shape::Record)
            top->field->EndRead();
        Pop();
        return true;
    }

    bool on_array_begin(json::error_code&)
    {
        const std::optional<Field> field = NextTarget();
        const bool isList = KindOf(field) == FieldKind::List;
        Settle(field, isList);
        if (isList)
            field->Reset(0);
        Push(isList ? Frame::Shape::List : Frame::Shape::Skipped, field);
        return true;
    }

    bool on_array_end(std::size_t, json::error_code&)
    {
        Pop();
        return true;
    }

    bool on_key_part(json::string_view part, std::size_t, json::error_code&)
    {
        pieces.append(part.data(), part.size());
        return true;
    }

    bool on_key(json::string_view last, std::size_t, json::error_code&)
    {
        if (top->shape == Frame::Shape::Record)
            top->target = FindMember(*top, Joined(last));
        else if (top->shape == Frame::Shape::Channels)
            top->target = FindChannel(*top, Joined(last));
        pieces.clear();
        return true;
    }

    bool on_string_part(json::string_view part, std::size_t, json::error_code&)
    {
        pieces.append(part.data(), part.size());
        return true;
    }

    bool on_string(json::string_view last, std::size_t, json::error_code&)
    {
        const std::optional<Field> field = NextTarget();
        const bool isText = KindOf(field) == FieldKind::Text;
        if (isText)
            field->SetText(Joined(last));
        Settle(field, isText);
        pieces.clear();
        return true;
    }

    bool on_int64(std::int64_t number, json::string_view, json::error_code& error)
    {
        return ReadNumber(number, static_cast<double>(number), error);
    }

    bool on_uint64(std::uint64_t number, json::string_view, json::error_code& error)
    {
        // Past the largest int64, so no integer field can take it.
        return ReadNumber(std::nullopt, static_cast<double>(number), error);
    }

    bool on_double(double number, json::string_view, json::error_code& error)
    {
        return ReadNumber(JsonText::Truncate(number), number, error);
    }

    bool on_bool(bool value, json::error_code&)
    {
        const std::optional<Field> field = NextTarget();
        const bool isBool = KindOf(field) == FieldKind::Bool;
        if (isBool)
            field->SetInteger(value);
        Settle(field, isBool);
        return true;
    }

    bool on_null(json::error_code&)
    {
        Settle(NextTarget(), false);
        return true;
    }

private:
    static FieldKind KindOf(const std::optional<Field>& field) { return field ? field->Kind() : FieldKind::Link; }

    // The field that the next value goes to, if any. Most values are members of settled records, which take the
    // short way here: the master data has about a million of them.
    std::optional<Field> NextTarget()
    {
        if (top && top->places) {
            const std::size_t index = std::exchange(top->target, Frame::None);
            return index == Frame::None ? std::nullopt : std::optional(top->places[index].In(top->record));
        }
        return NextTargetOutsideSettled();
    }

    // Kept out of line, so that the short way above is inlined where values are read.
    [[gnu::noinline]] std::optional<Field> NextTargetOutsideSettled()
    {
        if (!top)
            return std::exchange(isRootTaken, true) ? std::nullopt : std::optional(root);
        Frame& frame = *top;
        switch (frame.shape) {
        case Frame::Shape::Record:
            return TakeTarget(frame, [&](std::size_t index) { return frame.members[index]; });
        case Frame::Shape::Channels:
            return TakeTarget(frame, [&](std::size_t index) { return Field::Of(frame.field->Channels()[index]); });
        case Frame::Shape::List:
            return NextElement(frame);
        default:
            return std::nullopt;
        }
    }

    template <class Member>
    static std::optional<Field> TakeTarget(Frame& frame, Member member)
    {
        const std::size_t index = std::exchange(frame.target, Frame::None);
        return index == Frame::None ? std::nullopt : std::optional(member(index));
    }

    // A list of fixed size keeps its own elements and takes no more; any other grows by one for each.
    static std::optional<Field> NextElement(Frame& frame)
    {
        const std::size_t index = frame.next++;
        return index < frame.field->Size() ? frame.field->Element(index) : frame.field->Append();
    }

    // After a value has gone to its field, or not, since it did not suit: the root tells whether the read took, and
    // a row of a list that is no object still takes its place, as an empty one.
    void Settle(const std::optional<Field>& field, bool suits)
    {
        if (!top)
            outcome.isRootRead = suits;
        else if (!suits && top->shape == Frame::Shape::List && KindOf(field) == FieldKind::Record)
            field->EndRead();
    }

    void BeginRecord(Field field)
    {
        KnownType& known = KnownTypeOf(field.Type());
        const std::optional<std::ptrdiff_t> size = known.IsSettled() ? std::nullopt : DistanceFromPrevious(field);
        Frame& frame = Push(Frame::Shape::Record, field);
        field.BeginRead();
        frame.record = field.Address();
        if (known.IsSettled()) {
            frame.places = known.Places();
            frame.keys = &known.Keys();
            return;
        }
        MemberCollector collector(frame.members, frame.ownKeys, known);
        field.ListFields(collector);
        frame.keys = &collector.Keys();
        if (collector.HasTypesKeys())
            known.Compare(frame.members, frame.record, size);
    }

    // For an element of a list after its first: how far it lies from the one before, which is its own size where
    // the list holds its elements side by side.
    std::optional<std::ptrdiff_t> DistanceFromPrevious(Field element) const
    {
        if (!top || top->shape != Frame::Shape::List || top->next < 2)
            return std::nullopt;
        const Field previous = top->field->Element(top->next - 2);
        return static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(element.Address()) -
                                           reinterpret_cast<std::uintptr_t>(previous.Address()));
    }

    // Records of one type mostly come one after another, in a list.
    KnownType& KnownTypeOf(const FieldType& type)
    {
        if (&type != lastType) {
            lastType = &type;
            lastKnown = &knownTypes[&type];
        }
        return *lastKnown;
    }

    Frame& Push(Frame::Shape shape, const std::optional<Field>& field)
    {
        if (depth == frames.size())
            frames.push_back(std::make_unique<Frame>());
        top = frames[depth++].get();
        top->shape = shape;
        top->field = field;
        top->target = Frame::None;
        top->next = 0;
        top->places = nullptr;
        return *top;
    }

    void Pop()
    {
        --depth;
        top = depth > 0 ? frames[depth - 1].get() : nullptr;
    }

    bool ReadNumber(std::optional<std::int64_t> whole, double number, json::error_code& error)
    {
        const std::optional<Field> field = NextTarget();
        const FieldKind kind = KindOf(field);
        const bool isInteger = kind == FieldKind::Integer || kind == FieldKind::Enum;
        const bool isNumber = kind == FieldKind::Float || kind == FieldKind::Double;
        if (isInteger && !(whole && field->SetInteger(*whole))) {
            outcome.outOfRange = fmt::to_string(number);
            error = json::error::exception;
            return false;
        }
        if (isNumber)
            field->SetNumber(number);
        Settle(field, isInteger || isNumber);
        return true;
    }

    // Keys mostly come in the order of the field list, which saves the search.
    static std::size_t FindMember(Frame& frame, std::string_view key)
    {
        const std::vector<std::string>& keys = *frame.keys;
        std::size_t index = frame.next;
        if (index >= keys.size() || !IsSameKey(keys[index], key)) {
            const auto found = std::ranges::find(keys, key);
            if (found == keys.end())
                return Frame::None;
            index = static_cast<std::size_t>(found - keys.begin());
        }
        frame.next = index + 1;
        return index;
    }

    [[gnu::noinline]] static std::size_t FindChannel(const Frame& frame, std::string_view key)
    {
        const std::size_t channel =
            key.size() == 1 ? JsonText::ChannelKeys(frame.field->Kind() == FieldKind::Color).find(key[0]) : Frame::None;
        return channel < frame.field->Channels().size() ? channel : Frame::None;
    }

    // A key or text that came in pieces, with its last piece. Nearly all come whole.
    std::string_view Joined(json::string_view last)
    {
        if (pieces.empty())
            return {last.data(), last.size()};
        return JoinedPieces(last);
    }

    [[gnu::noinline]] std::string_view JoinedPieces(json::string_view last)
    {
        pieces.append(last.data(), last.size());
        return pieces;
    }

    Field root;
    ReadOutcome& outcome;
    bool isRootTaken = false;
    // Each frame stays where it is while deeper ones are added, since its `keys` may point at its own.
    std::vector<std::unique_ptr<Frame>> frames;
    std::size_t depth = 0;
    Frame* top = nullptr;
    std::string pieces;
    std::unordered_map<const FieldType*, KnownType> knownTypes;
    const FieldType* lastType = nullptr;
    KnownType* lastKnown = nullptr;
};

// Accepts any JSON and does nothing with it.
struct Checker : JsonText::IgnoringHandler {};

using JsonText::ParseInto;

bool IsJson(std::string_view text)
{
    const json::error_code error = ParseInto<Checker>(text);
    if (error)
        Log::Warning("Not JSON: {}", error.message());
    return !error;
}

} // namespace

bool ReadNewField(std::string_view text, Field field)
{
    ReadOutcome outcome;
    const json::error_code error = ParseInto<FieldReader>(text, field, outcome);
    if (outcome.outOfRange)
        Log::Warning("A number out of range: {}", *outcome.outOfRange);
    else if (error)
        Log::Warning("Not JSON: {}", error.message());
    return !error && outcome.isRootRead;
}

bool ReadField(std::string_view text, Field field)
{
    return IsJson(text) && ReadNewField(text, field);
}

} // namespace Engine::Json
