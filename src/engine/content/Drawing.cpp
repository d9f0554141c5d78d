/*
 * Flattens an SVG drawing and the drawings it uses into one SVG text for a chosen set of variants.
 * Each drawing is parsed, loses the elements its variants rule out, has its <use> elements
 * replaced by groups with copied content, and gets its colours swapped. Included drawings go
 * through the same steps recursively before they are copied in. The Composer shares the list of
 * files read, the variant names met and a counter for unique ids across that recursion, so one
 * Composer serves one drawing.
 */
#include "engine/content/Drawing.h"

#include "engine/content/ContentNames.h"
#include "engine/host/Host.h"

#include <algorithm>
#include <cstring>
#include <fmt/core.h>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <utility>

namespace marvoni {
namespace {

// A <use> that leads back to itself is noticed only by passing this depth, so honest nesting must
// stay within it too.
constexpr int deepestUse = 12;
constexpr float largestSide = 4096;

using Variants = std::vector<std::string>;

bool isNamed(pugi::xml_node node, const char* name) {
    return std::strcmp(node.name(), name) == 0;
}

template <class Visit>
void forEachAttribute(pugi::xml_node node, const Visit& visit) {
    for (auto attribute : node.attributes())
        visit(attribute);
    for (auto child : node.children())
        forEachAttribute(child, visit);
}

class Composer {
public:
    explicit Composer(const Resources& resources) : resources(resources) {}

    std::vector<std::string> files;

    /// `asked` must all be mentioned by the drawing or its parts; `inherited` need not be.
    void compose(pugi::xml_document& document, const std::string& path, const Variants& asked, Variants inherited,
                 int depth) {
        parse(document, path);
        // Each drawing gathers its own mentions, so that a name known only to the outer drawing
        // does not excuse a wrong one asked of a part. "plain" can be asked of any drawing.
        const auto outerMentions = std::exchange(mentioned, {"plain"});
        // The asked variants go last, so their colour swaps win over inherited ones.
        inherited.insert(inherited.end(), asked.begin(), asked.end());
        const Source source{path, document.document_element(), std::move(inherited)};

        const auto swaps = takeColourSwaps(source);
        // Done before the uses are expanded, so a part that is not chosen is never loaded.
        dropUnchosen(source.root, source.variants);
        // Also before the expansion: references and ids change together, and parts nested deeper,
        // which get prefixes of their own, are not renamed twice.
        if (depth > 0)
            makeIdsUnique(source.root);
        expandUses(source, source.root, depth);
        // After the expansion, so that this drawing's swaps reach into its parts as well, on top
        // of the parts' own.
        swapColours(source.root, swaps);

        for (const auto& variant : asked)
            if (!mentioned.contains(variant))
                throw ContentError(fmt::format("{}: no variant \"{}\"", path, variant));
        // Hands the names met in a part up to the drawing around it, which may be asked for a
        // variant that only its part knows.
        mentioned.insert(outerMentions.begin(), outerMentions.end());
    }

private:
    struct Source {
        std::string path;
        pugi::xml_node root;
        Variants variants;
    };
    using Swaps = std::map<std::string, std::string>;

    const Resources& resources;
    std::set<std::string> mentioned;
    int partsIncluded = 0;

    void parse(pugi::xml_document& document, const std::string& path) {
        const auto text = resources.read(path);
        if (!text)
            throw ContentError(path + ": no such drawing");
        if (const auto result = document.load_buffer(text->data(), text->size()); !result)
            throw ContentError(fmt::format("{}: {} at byte {}", path, result.description(), result.offset));
        if (!isNamed(document.document_element(), "svg"))
            throw ContentError(path + ": not an SVG drawing");
        files.push_back(path);
    }

    /// Where two chosen variants swap one colour, the one named last wins.
    Swaps takeColourSwaps(const Source& source) {
        // A metadata line such as "red dark: #fff=#f00 #eee=#c00" gives both swaps to both
        // variants. Lines without a colon are skipped.
        std::map<std::string, std::vector<std::string>> byVariant;
        for (const auto& line : split(source.root.child_value("metadata"), '\n')) {
            const auto colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            const auto pairs = split(line.substr(colon + 1), ' ');
            for (const auto& variant : split(line.substr(0, colon), ' ')) {
                mentioned.insert(variant);
                byVariant[variant].insert(byVariant[variant].end(), pairs.begin(), pairs.end());
            }
        }
        // Removed so that the notes do not end up in the output. The copied handle still changes
        // the same document.
        pugi::xml_node(source.root).remove_child("metadata");

        Swaps swaps;
        // Going through the variants in their order lets a later one overwrite the same colour.
        for (const auto& variant : source.variants)
            for (const auto& pair : byVariant[variant]) {
                const auto colours = split(pair, '=');
                if (colours.size() != 2)
                    throw ContentError(fmt::format("{}: \"{}\" is not a colour swap", source.path, pair));
                swaps[colours[0]] = colours[1];
            }
        return swaps;
    }

    static void swapColours(pugi::xml_node root, const Swaps& swaps) {
        if (swaps.empty())
            return;
        forEachAttribute(root, [&](pugi::xml_attribute attribute) {
            // Only a whole attribute value matches, and each is looked up once, so the swaps a=b
            // and b=a exchange two colours without chaining.
            if (const auto swap = swaps.find(attribute.value()); swap != swaps.end())
                attribute.set_value(swap->second.c_str());
        });
    }

    bool anyChosen(pugi::xml_attribute list, const Variants& variants) {
        bool chosen = false;
        for (const auto& name : split(list.value(), ' ')) {
            // The loop does not stop at the first match, because every name listed must be
            // recorded as mentioned.
            mentioned.insert(name);
            chosen = chosen || std::ranges::find(variants, name) != variants.end();
        }
        return chosen;
    }

    void dropUnchosen(pugi::xml_node parent, const Variants& variants) {
        for (auto node = parent.first_child(); node;) {
            // Fetched first, because the node may be removed before the loop moves on.
            const auto next = node.next_sibling();
            // Children are visited even when their parent is about to go, so that variant names
            // inside it still count as mentioned.
            dropUnchosen(node, variants);
            const auto only = node.attribute("data-only");
            const bool wanted = !only || anyChosen(only, variants);
            // Looked at even when the node is already unwanted, again to record the names. If both
            // lists match, the refusal wins.
            const bool refused = anyChosen(node.attribute("data-not"), variants);
            if (!wanted || refused)
                parent.remove_child(node);
            node = next;
        }
    }

    /// Two drawings may well both call a gradient "shade".
    void makeIdsUnique(pugi::xml_node root) {
        // The counter rises with each inclusion, so one drawing used twice gets two prefixes. The
        // first part turns "shade" into "part1-shade" and "url(#shade)" into "url(#part1-shade)".
        const auto prefix = fmt::format("part{}-", ++partsIncluded);
        forEachAttribute(root, [&](pugi::xml_attribute attribute) {
            std::string value = attribute.value();
            const std::string_view name = attribute.name();
            if (name == "id")
                value.insert(0, prefix);
            else if (value.starts_with("url(#") || (name.ends_with("href") && value.starts_with('#')))
                value.insert(value.find('#') + 1, prefix);
            else
                return;
            attribute.set_value(value.c_str());
        });
    }

    void expandUses(const Source& source, pugi::xml_node parent, int depth) {
        for (auto node : parent.children()) {
            if (isNamed(node, "use"))
                expandUse(source, node, depth + 1);
            else
                expandUses(source, node, depth);
        }
    }

    void expandUse(const Source& source, pugi::xml_node use, int depth) {
        if (depth > deepestUse)
            throw ContentError(source.path + ": a <use> leads back to itself");
        const std::string target = use.attribute("href").as_string(use.attribute("xlink:href").value());
        // The position becomes the innermost transform, as SVG has it: scale(2) with x 3 and y 4
        // gives "scale(2) translate(3 4)". Both must be read before the attributes are removed
        // below.
        const auto transform = fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                           use.attribute("x").as_float(), use.attribute("y").as_float());
        for (const char* name : {"href", "xlink:href", "x", "y", "transform"})
            use.remove_attribute(name);
        use.set_name("g");
        use.append_attribute("transform") = transform.c_str();

        if (target.starts_with('#'))
            copyElement(source, use, target.substr(1), depth);
        else
            includeDrawing(source, use, split(target, '+'), depth);
    }

    void copyElement(const Source& source, pugi::xml_node group, const std::string& id, int depth) {
        const auto element =
            source.root.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
        if (!element)
            throw ContentError(fmt::format("{}: nothing has the id \"{}\"", source.path, id));
        // The copy loses its own id, so that the id still names the original. The copy may hold
        // further uses, which are expanded next.
        group.append_copy(element).remove_attribute("id");
        expandUses(source, group, depth);
    }

    void includeDrawing(const Source& source, pugi::xml_node group, Variants words, int depth) {
        const std::string name = words.empty() ? "" : words.front();
        const auto sibling = source.path.substr(0, source.path.rfind('/') + 1) + name + ".svg";
        // A drawing in the same folder comes first: from "farm/art/tree.svg", "leaf" means
        // "farm/art/leaf.svg". A name with a leading slash skips this.
        const auto path = !name.starts_with('/') && resources.exists(sibling)
                              ? sibling
                              : findContent(resources, drawingFiles, name, source.path);
        if (!path)
            throw ContentError(fmt::format("{}: no drawing \"{}\"", source.path, name));

        pugi::xml_document part;
        try {
            // The words after the name must be known to the part, while the variants of this
            // drawing are passed on without that demand.
            compose(part, *path, Variants(words.begin() + 1, words.end()), source.variants, depth);
        } catch (const ContentError& error) {
            // Each level puts its own path in front, so the message shows the whole chain of uses.
            throw ContentError(source.path + " uses " + error.what());
        }

        // SDL2_image takes the end of a group in <defs> for the end of the group around it, and would lose the part's
        // transform. The part's uses are expanded by now, so those groups can go.
        for (auto defs : part.document_element().children("defs"))
            while (defs.remove_child("g")) {
            }

        // The part looks as it does by itself, whatever outline the group around it has.
        auto inner = group.append_child("g");
        inner.append_attribute("stroke") = "none";
        for (const auto attribute : part.document_element().attributes()) {
            const std::string_view key = attribute.name();
            if (key.starts_with("stroke") || key.starts_with("fill")) {
                // Takes away the default set above, or the group would carry the attribute twice.
                inner.remove_attribute(attribute.name());
                inner.append_copy(attribute);
            }
        }
        // Only the children move over; the part's width, height and other root attributes stay
        // behind.
        for (const auto child : part.document_element().children())
            inner.append_copy(child);
    }
};

} // namespace

Drawing composeDrawing(const Resources& resources, const std::string& path, const Variants& variants) {
    Composer composer(resources);
    pugi::xml_document document;
    composer.compose(document, path, variants, {}, 0);

    Drawing drawing;
    drawing.width = document.document_element().attribute("width").as_float();
    drawing.height = document.document_element().attribute("height").as_float();
    // A missing size reads as 0 and is refused. Written as a negated range, the test refuses NaN
    // as well.
    if (!(drawing.width >= 1 && drawing.width <= largestSide && drawing.height >= 1 && drawing.height <= largestSide))
        throw ContentError(fmt::format("{}: width and height must be between 1 and {}", path, largestSide));
    std::ostringstream text;
    // Written without indentation or an XML declaration.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    drawing.svg = text.str();
    drawing.files = std::move(composer.files);
    return drawing;
}

} // namespace marvoni
