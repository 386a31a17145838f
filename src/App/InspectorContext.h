#pragma once

#include "Models/Hashing.h"

#include <QUuid>

#include <cstddef>
#include <cstdint>

namespace veltrana {

// Which inspector panel applies. A textNote context carries the note's id;
// the others carry nothing (a null id).
struct InspectorContext {
    enum class Kind { stepOverview, contour, redaction, textNote, arrows };

    Kind kind = Kind::stepOverview;
    QUuid textNoteID;

    static InspectorContext stepOverview() { return {Kind::stepOverview, {}}; }
    static InspectorContext contour() { return {Kind::contour, {}}; }
    static InspectorContext redaction() { return {Kind::redaction, {}}; }
    static InspectorContext textNote(const QUuid& noteID) { return {Kind::textNote, noteID}; }
    static InspectorContext arrows() { return {Kind::arrows, {}}; }

    friend bool operator==(const InspectorContext& a, const InspectorContext& b) {
        return a.kind == b.kind && (a.kind != Kind::textNote || a.textNoteID == b.textNoteID);
    }
};

// The case's position (0 to 4) and, for textNote, the note's id.
inline std::size_t hashValue(const InspectorContext& context) {
    Hasher hasher;
    hasher.add(static_cast<std::int64_t>(context.kind));
    if (context.kind == InspectorContext::Kind::textNote) hasher.add(context.textNoteID);
    return hasher.value();
}

}  // namespace veltrana
