/*
 * Plays the data source of a fill and follows the caller through it with a few state fields.
 * SetContainerKey picks the container and starts a new fill, Count fixes the range, and Item steps
 * through it, leaving behind the key that IsValidToUseNode has to be asked about. A breach of the
 * order is a non-fatal test failure, so the provider goes on answering. Recorded methods call
 * Record before they change state, so a failure raised through failOn leaves the state as it was.
 */
#pragma once
// RecordingProvider: an IPopulate that answers from tables, records every call and fails the test
// when a caller breaks the fill order (Count before SetContainerKey, Count twice, Item before
// Count or out of order, IsValidToUseNode on another key than the one just read).

#include "CallLog.h"

#include "contracts/IPopulate.h"

#include "com/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace widgets_test {

class RecordingProvider final : public com::Object<RecordingProvider, Panelkit::IPopulate> {
public:
    explicit RecordingProvider(Log log) : m_log(std::move(log)) {}

    // What it answers.
    std::map<std::string, std::vector<std::string>> children;  // container key -> child keys in order
    std::set<std::string> invalid;                             // IsValidToUseNode False
    std::set<std::string> parents;                             // IsParentNode True
    std::set<std::string> containers;                          // IsContainer True
    std::function<void(const std::string& container)> onCount;  // runs inside Count, before it answers
    std::string failOn;  // the recorded call text that raises kFailure instead of answering

    static constexpr int32_t kFailure = 1001;

    std::string Item(const com::Variant& vntIndexKey) override {
        const int32_t position = vntIndexKey.ToLong();
        Record("Item(" + std::to_string(position) + ")");
        EXPECT_TRUE(m_counted) << "Item before Count";
        EXPECT_TRUE(position >= 0 && position < m_count) << "Item(" << position << ") outside 0.." << m_count - 1;
        // Reading the same position again is allowed, skipping or going back is not.
        // SetContainerKey puts m_lastPosition at -1, so the first read of a fill has to be 0.
        EXPECT_TRUE(position == m_lastPosition || position == m_lastPosition + 1)
            << "Item(" << position << ") after Item(" << m_lastPosition << ")";
        m_lastPosition = position;
        // The expectations above do not stop the call; at() raises std::out_of_range for a bad
        // position, since a negative one becomes a huge size_t.
        m_lastKey = Keys().at(static_cast<std::size_t>(position));
        return m_lastKey;
    }
    int32_t Count() override {
        Record("Count");
        EXPECT_TRUE(m_keyed) << "Count before SetContainerKey";
        EXPECT_FALSE(m_counted) << "Count read twice in one fill";
        // Runs before the keys are counted, so a callback that changes children changes this
        // answer too. If it throws, m_counted stays false and the fill does not pass as counted.
        if (onCount) onCount(m_container);
        m_counted = true;
        m_count = static_cast<int32_t>(Keys().size());
        return m_count;
    }
    com::Ptr<com::Unknown> NewEnum() override { return {}; }
    void SetContainerKey(const std::string& strKey, bool& bRefresh) override {
        Record("SetContainerKey(" + strKey + ", " + Bool(bRefresh) + ")");
        m_container = strKey;
        // Not set back to false later. In a later fill, a Count without a new SetContainerKey is
        // caught by m_counted, which is still true from the fill before.
        m_keyed = true;
        m_counted = false;
        m_lastPosition = -1;
    }
    std::string ContainerKey() override { return m_container; }
    void SetNodeSelectedKey(const std::string& strKey) override {
        Record("NodeSelectedKey=" + strKey);
        m_selected = strKey;
    }
    std::string NodeSelectedKey() override { return m_selected; }
    void SetFilter(int32_t& lFilter) override { m_filter = lFilter; }
    bool IsContainer(const std::string& strKey) override {
        Record("IsContainer(" + strKey + ")");
        return containers.contains(strKey);
    }
    // Answers the opposite of IsParentNode but leaves no line in the log.
    bool IsLeafNode(const std::string& strKey) override { return !parents.contains(strKey); }
    bool IsParentNode(const std::string& strKey) override {
        Record("IsParentNode(" + strKey + ")");
        return parents.contains(strKey);
    }
    bool ClearTreeCollection() override { return false; }
    bool IsValidToUseNode(const std::string& strGuid) override {
        Record("IsValidToUseNode(" + strGuid + ")");
        EXPECT_EQ(strGuid, m_lastKey) << "IsValidToUseNode on a key Item did not just give";
        return !invalid.contains(strGuid);
    }

private:
    const std::vector<std::string>& Keys() const {
        // A static empty list, so that a reference can be returned for a container without an
        // entry; such a container answers Count with 0.
        static const std::vector<std::string> none;
        const auto found = children.find(m_container);
        return found == children.end() ? none : found->second;
    }
    void Record(const std::string& call) {
        m_log->Add(call);
        // The comparison is with the whole call text: "Item(1)" fails the read of position 1 and
        // no other. The call is already in the log when it raises, and it raises again on each
        // repeat until failOn is cleared.
        if (call == failOn) throw com::Error(kFailure, "RecordingProvider", "the provider failed at " + call);
    }

    Log m_log;
    std::string m_container;
    std::string m_selected;
    std::string m_lastKey;
    int32_t m_filter = 0;
    int32_t m_count = 0;
    int32_t m_lastPosition = -1;
    bool m_keyed = false;
    bool m_counted = false;
};

}  // namespace widgets_test
