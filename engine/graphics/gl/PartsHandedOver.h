#pragma once

namespace Engine::Gl {

// Decides when a list's solid triangles are handed to the device before the whole list is in. A device that draws
// on the processor sets up and bins a list's triangles on the calling thread and starts its drawing threads on them
// only once it is handed what it has (a flush, a change of target, a read of the target, the frame's end): a 3D view
// listed whole would leave those threads idle while it is listed, and the caller waiting for all of its pixels after.
// Handed over in parts, each part is shaded while the next is listed, and the caller waits for the last alone, which
// is handed over as soon as it is in, so that what the caller does next (finding where the list drew, setting up
// the next target) does not wait for it either. Each part costs the drawing threads a pass over the tiles that it
// touches and the caller a wake of them, so only a long list is handed over in parts, and never inside a renderer's
// parts, which follow one another on the same buffers.
class PartsHandedOver {
public:
    // How many solid triangles a list needs to be handed over in parts.
    static constexpr int TrianglesOfALongList = 20000;
    // Into how many parts a long list is cut: parts of 10,000 triangles (six in the battle's chain of four) cost its
    // main thread 1.3 ms a frame more than halves and all threads 6.6 ms more, and shortened no wait.
    static constexpr int PartsOfALongList = 2;

    // For a list of that many solid triangles, cut into that many parts if it is long (1: whole).
    explicit PartsHandedOver(int triangles, int parts = PartsOfALongList);

    // Whether the list is handed over in parts, and so its last part as soon as it is in.
    bool IsInParts() const { return partTriangles > 0; }
    // Counts triangles that have just been submitted, a renderer's all together. Whether the part that they end
    // should be handed over now: where fewer than half a part's triangles are still to come, they join the last
    // part, which the list's end hands over, as a part of their own would cost more than it overlaps.
    bool Submitted(int triangles);

private:
    int partTriangles = 0;
    int left = 0;
    int inPart = 0;
};

} // namespace Engine::Gl
