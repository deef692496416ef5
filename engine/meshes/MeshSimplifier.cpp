#include "engine/meshes/MeshSimplifier.h"

#include "engine/base/PointHash.h"
#include "engine/meshes/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <unordered_map>

namespace Engine {
namespace {

// How much more a plane along an open border, a sub-mesh's border or a seam weighs than one of a triangle: enough that
// the outline and the seams move only once the inside has nothing cheaper left.
constexpr double BorderWeight = 100;
// A fold is refused where a triangle around it would turn by more than this (the cosine between its old and new
// facing), or shrink below this share of its old area.
constexpr double MinFacingCosine = 0.3;
constexpr double MinAreaShare = 1e-4;
// Folds stop once the cheapest would move the surface by more than this share of the mesh's diagonal, however many
// triangles are left: a small part keeps its shape rather than its budget. Past about twice this, a warden's long hair
// tears in the battle's wide shots.
constexpr double MaxFoldErrorShare = 0.012;
// Nor may a fold move a thin feature's surface (a blade, a ribbon: Mesh::Thicknesses) by more than this share of its
// depth there: at a warden's size the share of her diagonal is several times a blade's thickness, and her blade's
// outline hull, reduced on its own, came through its surface in dark bars across it.
constexpr double MaxThinFoldShare = 0.25;
// A fold between points that the bones move apart costs as if the edge were this far out of its plane for each whole
// unit of weight that differs: at a joint bent by a right angle the two ends part by about the edge's length.
constexpr double BoneWeightCost = 1;
// Where sheets keep clear of the other parts, a fold may move a sheet seen from both sides by at most this share of how
// far it lies from the nearest vertex of another part (a sleeve from the arm in it, a skirt from the legs).
constexpr double SheetClearanceShare = 0.5;

using Corner = std::array<int, 3>;

// A vertex of the mesh as one sub-mesh's triangles use it.
struct SubMeshVertex {
    std::uint32_t vertex = 0;
    int subMesh = 0;

    bool operator==(const SubMeshVertex&) const = default;
};

// The squared distance to a set of planes, as a symmetric 4x4 form.
struct Quadric {
    std::array<double, 10> terms{};

    static Quadric OfPlane(const glm::dvec3& normal, double offset, double weight)
    {
        const double a = normal.x, b = normal.y, c = normal.z, d = offset;
        Quadric q;
        q.terms = {a * a, a * b, a * c, a * d, b * b, b * c, b * d, c * c, c * d, d * d};
        for (double& term : q.terms)
            term *= weight;
        return q;
    }

    Quadric& operator+=(const Quadric& other)
    {
        for (std::size_t term = 0; term < terms.size(); ++term)
            terms[term] += other.terms[term];
        return *this;
    }

    double At(const glm::dvec3& p) const
    {
        const auto& t = terms;
        const double value = t[0] * p.x * p.x + 2 * t[1] * p.x * p.y + 2 * t[2] * p.x * p.z + 2 * t[3] * p.x +
                             t[4] * p.y * p.y + 2 * t[5] * p.y * p.z + 2 * t[6] * p.y + t[7] * p.z * p.z +
                             2 * t[8] * p.z + t[9];
        return std::max(value, 0.0);
    }
};

struct Triangle {
    std::array<std::uint32_t, 3> vertices{}; // the mesh's own
    Corner points{};                         // welded positions, as folds move them
    int subMesh = 0;
    bool alive = true;
};

struct Fold {
    double cost = 0;
    int from = 0;
    int to = 0;
    std::uint32_t fromStamp = 0;
    std::uint32_t toStamp = 0;

    bool operator>(const Fold& other) const { return cost > other.cost; }
};

class Simplifier {
public:
    Simplifier(const Mesh& mesh, SheetFolding sheets)
        : mesh(mesh), keepsSheetsClear(sheets == SheetFolding::ClearOfOtherParts)
    {
        WeldPositions();
        GatherTriangles();
        WeighLayers();
        AddSurfaceQuadrics();
        AddBorderQuadrics();
        GatherDepths();
        GatherClearances();
    }

    // Each level folds on from the one before, so that a coarser list keeps the folds of the finer.
    std::vector<TriangleLists> Run(std::span<const SimplificationLevel> levels)
    {
        const int startCount = aliveCount;
        const double diagonal = Diagonal();
        QueueAllFolds();
        std::vector<TriangleLists> lists;
        for (const SimplificationLevel& level : levels) {
            const auto target = static_cast<int>(std::ceil(static_cast<double>(startCount) * level.keptShare));
            const double maxError = MaxFoldErrorShare * level.errorScale * diagonal;
            FoldDownTo(target, maxError * maxError);
            lists.push_back(Lists());
        }
        return lists;
    }

private:
    // A fold that costs too much for this level stays queued for a coarser one.
    void FoldDownTo(int target, double maxCost)
    {
        while (aliveCount > target && !folds.empty()) {
            const Fold fold = folds.top();
            if (fold.cost > maxCost)
                break;
            folds.pop();
            if (IsCurrent(fold) && !CutsIntoAThinFeature(fold) && !ComesNearAnotherPart(fold) &&
                CanFold(fold.from, fold.to))
                Apply(fold.from, fold.to);
        }
    }

    double Diagonal() const
    {
        if (points.empty())
            return 0;
        glm::dvec3 low = points.front(), high = points.front();
        for (const glm::dvec3& point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return glm::length(high - low);
    }

    // Vertices at one position weld into one point where the same bones move them alike. Two parts that lie on each
    // other as the mesh is bound but are moved apart by bones of their own (the swords of both hands, each a copy of
    // one model baked where it stands) stay apart: welded, a fold could join the one to the other, and a corner could
    // take the other's vertex, which the skin then draws in the other hand.
    bool WeldsOnto(int point, std::size_t vertex) const
    {
        const auto& weights = mesh.BoneWeights();
        const std::uint32_t first = pointVertices[static_cast<std::size_t>(point)].front();
        return points[static_cast<std::size_t>(point)] == glm::dvec3(mesh.Vertices()[vertex]) &&
               (weights.empty() || weights[first] == weights[vertex]);
    }

    void WeldPositions()
    {
        std::unordered_map<std::size_t, std::vector<int>> byHash;
        const auto& positions = mesh.Vertices();
        welded.resize(positions.size());
        for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
            const Vector3& p = positions[vertex];
            std::vector<int>& bucket = byHash[PointHash{}(p)];
            const auto same = std::ranges::find_if(bucket, [&](int point) { return WeldsOnto(point, vertex); });
            if (same != bucket.end()) {
                welded[vertex] = *same;
            } else {
                welded[vertex] = static_cast<int>(points.size());
                bucket.push_back(welded[vertex]);
                points.emplace_back(p);
                pointVertices.emplace_back();
            }
            pointVertices[static_cast<std::size_t>(welded[vertex])].push_back(static_cast<std::uint32_t>(vertex));
        }
        quadrics.resize(points.size());
        stamps.resize(points.size());
        around.resize(points.size());
        uses.resize(points.size());
    }

    void GatherTriangles()
    {
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            const auto& indices = mesh.Triangles(subMesh);
            for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
                Triangle triangle{.vertices = {indices[first], indices[first + 1], indices[first + 2]},
                                  .subMesh = subMesh};
                for (std::size_t corner = 0; corner < 3; ++corner)
                    triangle.points[corner] = welded[triangle.vertices[corner]];
                // Welded to a line or a point already, it draws nothing and stays out of the folds.
                const Corner& p = triangle.points;
                triangle.alive = p[0] != p[1] && p[1] != p[2] && p[0] != p[2];
                const int index = static_cast<int>(triangles.size());
                triangles.push_back(triangle);
                if (!triangle.alive)
                    continue;
                ++aliveCount;
                for (std::size_t corner = 0; corner < 3; ++corner) {
                    around[static_cast<std::size_t>(p[corner])].push_back(index);
                    AddUse(p[corner], {triangle.vertices[corner], subMesh});
                }
            }
        }
    }

    void AddUse(int point, SubMeshVertex use)
    {
        auto& found = uses[static_cast<std::size_t>(point)];
        if (std::ranges::find(found, use) == found.end())
            found.push_back(use);
    }

    bool SubMeshHasVertexAt(int subMesh, int point) const
    {
        return std::ranges::any_of(uses[static_cast<std::size_t>(point)],
                                   [&](const SubMeshVertex& use) { return use.subMesh == subMesh; });
    }

    glm::dvec3 Point(int point) const { return points[static_cast<std::size_t>(point)]; }

    glm::dvec3 FacingOf(const Corner& p) const
    {
        return glm::cross(Point(p[1]) - Point(p[0]), Point(p[2]) - Point(p[0]));
    }

    // Each triangle's planes weigh the share of the triangles on its points that it is: a sheet seen from both sides
    // has each face twice, and folds as far as one seen from one side.
    void WeighLayers()
    {
        layerWeights.assign(triangles.size(), 1.0);
        std::map<Corner, int> onPoints;
        const auto sorted = [](Corner points) {
            std::ranges::sort(points);
            return points;
        };
        for (const Triangle& triangle : triangles)
            ++onPoints[sorted(triangle.points)];
        for (std::size_t index = 0; index < triangles.size(); ++index)
            layerWeights[index] = 1.0 / onPoints[sorted(triangles[index].points)];
    }

    void AddSurfaceQuadrics()
    {
        for (std::size_t index = 0; index < triangles.size(); ++index) {
            const Triangle& triangle = triangles[index];
            if (!triangle.alive)
                continue;
            const glm::dvec3 facing = FacingOf(triangle.points);
            const double length = glm::length(facing);
            if (length <= 0)
                continue;
            const glm::dvec3 normal = facing / length;
            const Quadric plane =
                Quadric::OfPlane(normal, -glm::dot(normal, Point(triangle.points[0])), layerWeights[index]);
            for (const int point : triangle.points)
                quadrics[static_cast<std::size_t>(point)] += plane;
        }
    }

    // One triangle's side of an edge: the vertices at its ends, and whether the triangle runs from its lower point to
    // its higher.
    struct Side {
        int triangle;
        std::uint32_t lowVertex, highVertex;
        bool forward;
    };

    // Whether two triangles meet smoothly along an edge: of one sub-mesh, on the same vertices at its ends.
    bool JoinSmoothly(const Side& one, const Side& other) const
    {
        return triangles[static_cast<std::size_t>(one.triangle)].subMesh ==
                   triangles[static_cast<std::size_t>(other.triangle)].subMesh &&
               one.lowVertex == other.lowVertex && one.highVertex == other.highVertex;
    }

    // Whether two triangles are one face seen from either side: on the same points, wound the other way.
    bool AreTwins(const Side& one, const Side& other) const
    {
        Corner a = triangles[static_cast<std::size_t>(one.triangle)].points;
        Corner b = triangles[static_cast<std::size_t>(other.triangle)].points;
        std::ranges::sort(a);
        std::ranges::sort(b);
        return a == b && one.forward != other.forward;
    }

    // Whether an edge is a border that folds must keep to. Inside a sheet seen from both sides an edge has four
    // triangles, two layers of two lying on each other; it is a border only where one of its layers is, as the edge of
    // a surface seen from one side is: else every fold of the sheet cost as if it moved an outline.
    bool IsSharp(const std::vector<Side>& sides) const
    {
        if (sides.size() == 2)
            return !JoinSmoothly(sides[0], sides[1]);
        if (sides.size() != 4)
            return true;
        const auto partner = std::ranges::find_if(sides.begin() + 1, sides.end(), [&](const Side& side) {
            return side.forward != sides[0].forward && !AreTwins(sides[0], side);
        });
        if (partner == sides.end())
            return true;
        std::vector<Side> behind;
        for (auto side = sides.begin() + 1; side != sides.end(); ++side) {
            if (side != partner)
                behind.push_back(*side);
        }
        const bool layered = behind[0].forward != behind[1].forward &&
                             (AreTwins(sides[0], behind[0]) || AreTwins(sides[0], behind[1])) &&
                             (AreTwins(*partner, behind[0]) || AreTwins(*partner, behind[1]));
        return !layered || !JoinSmoothly(sides[0], *partner) || !JoinSmoothly(behind[0], behind[1]);
    }

    // An edge that one triangle alone has, whose two triangles lie in different sub-meshes, or whose ends are other
    // vertices on each side (a seam of texture coordinates or normals) gets a plane through it, upright on its
    // triangle, so that folds keep to its line.
    void AddBorderQuadrics()
    {
        std::map<std::pair<int, int>, std::vector<Side>> edges;
        for (std::size_t index = 0; index < triangles.size(); ++index) {
            const Triangle& triangle = triangles[index];
            if (!triangle.alive)
                continue;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const std::size_t next = (corner + 1) % 3;
                const bool ordered = triangle.points[corner] < triangle.points[next];
                const std::size_t low = ordered ? corner : next, high = ordered ? next : corner;
                edges[{triangle.points[low], triangle.points[high]}].push_back(
                    {static_cast<int>(index), triangle.vertices[low], triangle.vertices[high], ordered});
            }
        }
        for (const auto& [ends, sides] : edges) {
            if (!IsSharp(sides))
                continue;
            for (const Side& side : sides)
                AddBorderPlane(ends.first, ends.second, side.triangle);
        }
    }

    void AddBorderPlane(int low, int high, int index)
    {
        const Triangle& triangle = triangles[static_cast<std::size_t>(index)];
        const glm::dvec3 along = Point(high) - Point(low);
        const glm::dvec3 upright = glm::cross(along, FacingOf(triangle.points));
        const double length = glm::length(upright);
        if (length <= 0)
            return;
        const glm::dvec3 normal = upright / length;
        const Quadric plane = Quadric::OfPlane(normal, -glm::dot(normal, Point(low)),
                                               BorderWeight * layerWeights[static_cast<std::size_t>(index)]);
        quadrics[static_cast<std::size_t>(low)] += plane;
        quadrics[static_cast<std::size_t>(high)] += plane;
    }

    std::vector<int> Neighbours(int point) const
    {
        std::vector<int> found;
        for (const int index : around[static_cast<std::size_t>(point)]) {
            const Triangle& triangle = triangles[static_cast<std::size_t>(index)];
            if (!triangle.alive)
                continue;
            for (const int other : triangle.points) {
                if (other != point && std::ranges::find(found, other) == found.end())
                    found.push_back(other);
            }
        }
        return found;
    }

    // How differently the bones move two points, from 0 (alike) to 2 (wholly other bones).
    double WeightDifference(int from, int to) const
    {
        const auto& weights = mesh.BoneWeights();
        if (weights.empty())
            return 0;
        std::map<int, double> share;
        const auto add = [&](int point, double sign) {
            const BoneWeight& weight = weights[pointVertices[static_cast<std::size_t>(point)].front()];
            for (int slot = 0; slot < BoneWeight::Count; ++slot)
                share[weight.index[slot]] += sign * weight.weight[slot];
        };
        add(from, 1);
        add(to, -1);
        double difference = 0;
        for (const auto& [bone, amount] : share)
            difference += std::abs(amount);
        return difference;
    }

    void Queue(int from, int to)
    {
        Quadric both = quadrics[static_cast<std::size_t>(from)];
        both += quadrics[static_cast<std::size_t>(to)];
        const double length = glm::length(Point(to) - Point(from));
        const double bending = BoneWeightCost * WeightDifference(from, to) * length;
        folds.push({both.At(Point(to)) + bending * bending, from, to, stamps[static_cast<std::size_t>(from)],
                    stamps[static_cast<std::size_t>(to)]});
    }

    void QueueAllFolds()
    {
        for (int point = 0; point < static_cast<int>(points.size()); ++point) {
            for (const int other : Neighbours(point))
                Queue(point, other);
        }
    }

    bool IsCurrent(const Fold& fold) const
    {
        return stamps[static_cast<std::size_t>(fold.from)] == fold.fromStamp &&
               stamps[static_cast<std::size_t>(fold.to)] == fold.toStamp;
    }

    bool ComesNearAnotherPart(const Fold& fold) const
    {
        return fold.cost >
               std::min(clearances[static_cast<std::size_t>(fold.from)], clearances[static_cast<std::size_t>(fold.to)]);
    }

    // For each point, the most that a fold there may cost: where sheets keep clear, for a point of a sheet seen from
    // both sides the square of its share of how far the nearest vertex of another part lies; else no bound.
    void GatherClearances()
    {
        clearances.assign(points.size(), std::numeric_limits<double>::infinity());
        if (!keepsSheetsClear)
            return;
        std::vector<bool> onSheet(points.size(), false);
        for (std::size_t index = 0; index < triangles.size(); ++index) {
            if (triangles[index].alive && layerWeights[index] < 1) {
                for (const int point : triangles[index].points)
                    onSheet[static_cast<std::size_t>(point)] = true;
            }
        }
        std::vector<std::size_t> others;
        for (std::size_t point = 0; point < points.size(); ++point) {
            if (!onSheet[point] && !around[point].empty())
                others.push_back(point);
        }
        for (std::size_t point = 0; point < points.size(); ++point) {
            if (!onSheet[point])
                continue;
            double nearest = std::numeric_limits<double>::infinity();
            for (const std::size_t other : others)
                nearest = std::min(nearest, glm::distance(points[point], points[other]));
            clearances[point] = std::pow(SheetClearanceShare * nearest, 2);
        }
    }

    bool CutsIntoAThinFeature(const Fold& fold) const
    {
        const double depth =
            std::min(depths[static_cast<std::size_t>(fold.from)], depths[static_cast<std::size_t>(fold.to)]);
        return fold.cost > MaxThinFoldShare * MaxThinFoldShare * depth * depth;
    }

    // For each point, the thinnest depth of its vertices; infinite where none is a thin feature's.
    void GatherDepths()
    {
        const std::vector<float>& thicknesses = mesh.Thicknesses();
        depths.assign(points.size(), std::numeric_limits<double>::infinity());
        for (std::size_t vertex = 0; vertex < std::min(thicknesses.size(), welded.size()); ++vertex) {
            double& depth = depths[static_cast<std::size_t>(welded[vertex])];
            if (thicknesses[vertex] > 0)
                depth = std::min(depth, static_cast<double>(thicknesses[vertex]));
        }
    }

    // Refuses a fold that would pinch the surface (the two ends share more than the two points beside their edge),
    // turn over or flatten a triangle that stays, or move a triangle to a point where its sub-mesh has no vertex:
    // parts that only touch (a sword's guard, grip and blade, whose end caps meet at one centre) weld into one point
    // there, and a corner moved onto the other part's vertex would take that part's picture.
    bool CanFold(int from, int to) const
    {
        const std::vector<int> fromNeighbours = Neighbours(from);
        if (std::ranges::find(fromNeighbours, to) == fromNeighbours.end())
            return false;
        const std::vector<int> toNeighbours = Neighbours(to);
        const auto shared = std::ranges::count_if(
            fromNeighbours, [&](int point) { return std::ranges::find(toNeighbours, point) != toNeighbours.end(); });
        if (shared > 2)
            return false;
        for (const int index : around[static_cast<std::size_t>(from)]) {
            const Triangle& triangle = triangles[static_cast<std::size_t>(index)];
            if (!triangle.alive || std::ranges::find(triangle.points, to) != triangle.points.end())
                continue;
            if (!SubMeshHasVertexAt(triangle.subMesh, to))
                return false;
            Corner moved = triangle.points;
            std::ranges::replace(moved, from, to);
            const glm::dvec3 before = FacingOf(triangle.points);
            const glm::dvec3 after = FacingOf(moved);
            const double beforeLength = glm::length(before), afterLength = glm::length(after);
            if (afterLength <= beforeLength * MinAreaShare)
                return false;
            if (glm::dot(before, after) < MinFacingCosine * beforeLength * afterLength)
                return false;
        }
        return true;
    }

    void Apply(int from, int to)
    {
        for (const int index : around[static_cast<std::size_t>(from)]) {
            Triangle& triangle = triangles[static_cast<std::size_t>(index)];
            if (!triangle.alive)
                continue;
            if (std::ranges::find(triangle.points, to) != triangle.points.end()) {
                triangle.alive = false;
                --aliveCount;
                continue;
            }
            std::ranges::replace(triangle.points, from, to);
            around[static_cast<std::size_t>(to)].push_back(index);
        }
        around[static_cast<std::size_t>(from)].clear();
        quadrics[static_cast<std::size_t>(to)] += quadrics[static_cast<std::size_t>(from)];
        depths[static_cast<std::size_t>(to)] =
            std::min(depths[static_cast<std::size_t>(to)], depths[static_cast<std::size_t>(from)]);
        ++stamps[static_cast<std::size_t>(from)];
        ++stamps[static_cast<std::size_t>(to)];
        for (const int other : Neighbours(to)) {
            Queue(to, other);
            Queue(other, to);
        }
    }

    // Of the triangle's sub-mesh's vertices at a point (CanFold sees that there is one), the one whose texture
    // coordinates lie nearest a folded corner's own, so that the corner keeps its picture as closely as the fold
    // allows; first of those whose normal faces the corner's way, so that each layer of a sheet keeps its own side's
    // vertices (the two layers' lie at the same places with the same picture, their normals facing apart).
    std::uint32_t VertexAt(int point, std::uint32_t original, int subMesh) const
    {
        if (welded[original] == point)
            return original;
        const auto& uv = mesh.Uv();
        const auto& normals = mesh.Normals();
        const auto distance = [&](const SubMeshVertex& use) {
            if (use.subMesh != subMesh)
                return std::pair{true, std::numeric_limits<float>::infinity()};
            const bool facesAway = !normals.empty() && glm::dot(normals[use.vertex], normals[original]) < 0;
            if (uv.empty())
                return std::pair{facesAway, 0.0f};
            const Vector2 offset = uv[use.vertex] - uv[original];
            return std::pair{facesAway, glm::dot(offset, offset)};
        };
        return std::ranges::min_element(uses[static_cast<std::size_t>(point)], {}, distance)->vertex;
    }

    TriangleLists Lists() const
    {
        TriangleLists lists(static_cast<std::size_t>(mesh.SubMeshCount()));
        for (const Triangle& triangle : triangles) {
            if (!triangle.alive)
                continue;
            auto& list = lists[static_cast<std::size_t>(triangle.subMesh)];
            for (std::size_t corner = 0; corner < 3; ++corner)
                list.push_back(VertexAt(triangle.points[corner], triangle.vertices[corner], triangle.subMesh));
        }
        return lists;
    }

    const Mesh& mesh;
    bool keepsSheetsClear = true;
    std::vector<double> clearances; // by point, the most that a fold there may cost
    std::vector<int> welded;        // by vertex, its point
    std::vector<glm::dvec3> points;
    std::vector<double> depths;
    std::vector<std::vector<std::uint32_t>> pointVertices;
    std::vector<std::vector<SubMeshVertex>> uses; // by point, the vertices that the drawn triangles there use
    std::vector<Quadric> quadrics;
    std::vector<std::uint32_t> stamps;
    std::vector<std::vector<int>> around; // by point, the triangles that have it (some since folded away)
    std::vector<Triangle> triangles;
    std::vector<double> layerWeights; // by triangle, 1 over how many triangles lie on its points
    int aliveCount = 0;
    std::priority_queue<Fold, std::vector<Fold>, std::greater<>> folds;
};

} // namespace

std::vector<TriangleLists> SimplifiedTriangles(const Mesh& mesh, std::span<const SimplificationLevel> levels,
                                               SheetFolding sheets)
{
    return Simplifier(mesh, sheets).Run(levels);
}

TriangleLists SimplifiedTriangles(const Mesh& mesh, float keptShare)
{
    const SimplificationLevel level{.keptShare = keptShare};
    return std::move(SimplifiedTriangles(mesh, std::span(&level, 1)).front());
}

} // namespace Engine
