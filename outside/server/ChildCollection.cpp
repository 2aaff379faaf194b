/*
 * Serves a node's children by index from two cached layers: m_all, the list read from the store,
 * and m_visible, the entries that pass the type filter. Visible() fills whichever layer is
 * missing, so Count and ItemGuid work on the same filtered list. Changing the filter drops only
 * the upper layer, while MarkStale drops both. Each public call first announces itself to the
 * store, before any cached data is used.
 */
#include "server/ChildCollection.h"

#include "server/ServerStore.h"

namespace outside {

namespace {
// A child passes when every bit of its type lies in the mask (a posting's two bits included).
bool Passes(int32_t type, int32_t mask) { return mask == 0 || (type != 0 && (type & mask) == type); }
}  // namespace

ChildCollection::ChildCollection(std::shared_ptr<ServerStore> store, std::string parent)
    : m_store(std::move(store)), m_parent(std::move(parent)) {}

int32_t ChildCollection::TypeFilter() {
    m_store->EnterMember("Children.TypeFilter");
    return m_filter;
}

void ChildCollection::SetTypeFilter(int32_t mask) {
    m_store->EnterMember("Children.TypeFilter");
    // Setting the same mask again keeps the filtered list. A new mask drops it but leaves m_all,
    // so no new read of the children is needed.
    if (mask != m_filter) m_visible.reset();
    m_filter = mask;
}

int32_t ChildCollection::Count() {
    m_store->Enter(Operation::ChildrenCount);
    return static_cast<int32_t>(Visible().size());
}

std::string ChildCollection::ItemGuid(int32_t index) {
    m_store->Enter(Operation::ChildrenItemGuid);
    const auto& visible = Visible();
    // The sign is tested before the cast, as -1 would turn into a huge unsigned index. With 3
    // visible children the valid indexes are 0 to 2.
    if (index < 0 || static_cast<std::size_t>(index) >= visible.size()) {
        ErrorRecord error;
        error.number = server_err::OutOfRange;
        // The parent is read just for the wording; if it can't be found, its GUID stands in for
        // the description.
        const std::optional<NodeRecord> parent = m_store->ReadNode(m_parent);
        error.description = "Child " + std::to_string(index) + " of " + (parent ? Described(*parent) : m_parent) +
                            " is out of range (" +
                            std::to_string(visible.size()) + " children).";
        error.sourceText2 = "Children.ItemGuid";
        error.extraInfo = m_parent;
        error.recommendedAction = "Read Count again before reading children.";
        m_store->Raise(std::move(error));
    }
    // Reading items means the children are being enumerated: their fetches follow.
    if (!m_readAhead) {
        // This happens once per reading of the list, and with the size of the unfiltered list.
        // m_all is set here because Visible() has run above.
        m_store->ReadChildrenAhead(m_parent, m_all->Size());
        m_readAhead = true;
    }
    std::string guid(visible[static_cast<std::size_t>(index)]);
    // Reaching the last visible index is what counts as the end of an enumeration, whatever was
    // read before it. The GUID has been copied out by then, so the result doesn't depend on the
    // cached list.
    if (static_cast<std::size_t>(index) + 1 == visible.size()) m_store->EnumerationDone();
    return guid;
}

// m_visible holds views into the text of m_all, so the two have to be dropped together. Clearing
// m_readAhead lets the next enumeration read ahead again.
void ChildCollection::MarkStale() {
    m_all.reset();
    m_readAhead = false;
    m_visible.reset();
}

const std::vector<std::string_view>& ChildCollection::Visible() {
    if (!m_all) m_all = m_store->ReadChildren(m_parent);
    if (!m_visible) {
        m_visible.emplace();
        // A mask of 6 lets through types 2, 4 and 6, while a mask of 4 refuses type 6 because one
        // of its bits is outside. Type 0 passes only when the mask is 0. Server order is kept.
        for (std::size_t i = 0; i < m_all->Size(); ++i)
            if (Passes(m_all->Type(i), m_filter)) m_visible->push_back(m_all->Guid(i));
    }
    return *m_visible;
}

const com::DispatchTable<ChildCollection>& ChildCollection::Members() {
    // Get and Let share the number 1, being the two directions of one property.
    static const com::DispatchTable<ChildCollection> table{
        com::Get(1, "TypeFilter", &ChildCollection::TypeFilter), com::Let(1, "TypeFilter", &ChildCollection::SetTypeFilter),
        com::Get(2, "Count", &ChildCollection::Count),          com::Method(3, "ItemGuid", &ChildCollection::ItemGuid),
    };
    return table;
}

}  // namespace outside
