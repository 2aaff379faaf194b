#pragma once
// RecordingSort: the host's sort object. It names a default column and either leaves the sort to
// the list or answers a fixed order of keys.

#include "CallLog.h"

#include "contracts/IListViewSort.h"

#include "com/Collection.h"

#include <gtest/gtest.h>

namespace widgets_test {

class RecordingSort final : public com::Object<RecordingSort, Panelkit::IListViewSort> {
public:
    explicit RecordingSort(Log log) : m_log(std::move(log)) {}

    std::string defaultSort = "Name";
    std::vector<std::string> order;  // empty: the list sorts itself
    bool fail = false;

    void DoListViewSort(const std::string& strColumnHeader, com::Ptr<com::Collection>& pColSortedListitems) override {
        m_log->Add("DoListViewSort(" + strColumnHeader + ")");
        EXPECT_EQ(pColSortedListitems->Count(), 0) << "the sort object is to receive an empty collection";
        if (fail) throw com::Error(4004, "RecordingSort", "the sort object failed");
        for (const std::string& key : order) pColSortedListitems->Add(com::Variant(key), key);
    }
    std::string GetDefaultSort() override {
        m_log->Add("GetDefaultSort");
        return defaultSort;
    }

private:
    Log m_log;
};

}  // namespace widgets_test
