#pragma once
// The host's sort object of the container list. The list sorts its text columns itself; the
// "Last modified" column shows dates as display text, so this object orders the rows by the
// server's dates instead, oldest first, and newest first when asked again right after. Each fill
// sorts by the column sorted last (at first the default column), in the direction it had.

#include "contracts/IListViewSort.h"
#include "contracts/IQVListview.h"

#include "interfaces/Server.h"

#include <optional>
#include <string>

namespace deskhost {

class ListSort final : public com::Object<ListSort, Panelkit::IListViewSort> {
public:
    explicit ListSort(com::Ptr<ox::Server> server) : m_server(std::move(server)) {}

    // The list whose rows are ordered; the list releases this object in UnInit, so it is not held.
    void SetList(Panelkit::IQVListview* list) { m_list = list; }

    void DoListViewSort(const std::string& strColumnHeader, com::Ptr<com::Collection>& pColSortedListitems) override;
    std::string GetDefaultSort() override;

    void SetDefaultColumn(std::string key) { m_column = std::move(key); }  // before the first fill
    const std::string& SortedColumn() const { return m_column; }
    bool Descending() const;  // the direction of the sort the list shows

    static const com::DispatchTable<ListSort>& Members();

private:
    com::Ptr<ox::Server> m_server;
    Panelkit::IQVListview* m_list = nullptr;
    std::string m_column;
    std::optional<bool> m_oldestFirst;  // while the list is sorted by date
    bool m_fillSort = false;            // the next sort is a fill's, which keeps the direction
};

}  // namespace deskhost
