/*
 * Forwards the collection calls to the TreeView it was built with and keeps no nodes or count of
 * its own, so a change made through the tree shows here at once.
 */
#pragma once
// Nodes: the collection face of a TreeView's nodes.

#include "controls/TreeView.h"

namespace controls {

class Nodes final : public com::Object<Nodes> {
public:
    explicit Nodes(com::Ptr<TreeView> tree) : m_tree(std::move(tree)) {}

    com::Ptr<Node> Add(const com::Variant& relative = com::Variant::Missing(),
                       std::optional<int16_t> relationship = std::nullopt, std::optional<std::string> key = std::nullopt,
                       std::optional<std::string> text = std::nullopt, const com::Variant& image = com::Variant::Missing(),
                       const com::Variant& selectedImage = com::Variant::Missing()) {
        // An omitted key or text reaches the tree as an empty string, so the tree cannot tell it
        // from one given empty; the omitted relationship stays nullopt.
        return m_tree->Add(relative, relationship, key.value_or(""), text.value_or(""), image, selectedImage);
    }
    com::Ptr<Node> Item(const com::Variant& indexOrKey) const { return m_tree->Item(indexOrKey); }
    void Remove(const com::Variant& indexOrKey) { m_tree->Remove(indexOrKey); }
    void Clear() { m_tree->Clear(); }
    int32_t Count() const { return m_tree->Count(); }

    static const com::DispatchTable<Nodes>& Members();

private:
    com::Ptr<TreeView> m_tree;
};

}  // namespace controls
