// The do-nothing classes published beside the contracts: registered, not creatable, and every
// late-bound member answers the zero value of its result without raising.
#include "contracts/abstract/IBindContextMenu.h"
#include "contracts/abstract/IBindKeyPress.h"
#include "contracts/abstract/IBindOLEDragDrop.h"
#include "contracts/abstract/IBindWidgetAction.h"
#include "contracts/abstract/IListViewSort.h"
#include "contracts/abstract/IListviewDisplay.h"
#include "contracts/abstract/IPopulate.h"
#include "contracts/abstract/IQVListview.h"
#include "contracts/abstract/IQVTextDisplay.h"
#include "contracts/abstract/IQVTreeview.h"
#include "contracts/abstract/IQVUIPersist.h"
#include "contracts/abstract/IQVUsrRightEvents.h"
#include "contracts/abstract/ITreeviewDisplay.h"
#include "contracts/abstract/IWidget.h"

#include "com/Registry.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace abstract = Panelkit::abstract;

// What one contract class should be registered as, with a factory of its own because the registry
// refuses to create these classes.
struct Published {
    const char* progId;
    com::Guid classId;
    com::Guid interfaceId;
    std::function<com::Ptr<com::Unknown>()> make;
};

// Takes both identifiers from the class itself, so the test compares the registry entry with the
// class's constants. Only the program id is spelled out by hand.
template <class C>
Published Of(const char* progId) {
    return {progId, C::CLSID, C::IID, [] { return com::Ptr<com::Unknown>(com::Make<C>()); }};
}

// Built on the first call and not at program start, so it does not depend on the order in which
// static objects of other source files are set up. A new contract has to be added here and also to
// the calls in the last test, which names the classes again.
const std::vector<Published>& AllContracts() {
    static const std::vector<Published> all{
        Of<abstract::IWidget>("Panelkit.IWidget"),
        Of<abstract::IPopulate>("Panelkit.IPopulate"),
        Of<abstract::IBindKeyPress>("Panelkit.IBindKeyPress"),
        Of<abstract::IBindContextMenu>("Panelkit.IBindContextMenu"),
        Of<abstract::IBindOLEDragDrop>("Panelkit.IBindOLEDragDrop"),
        Of<abstract::IBindWidgetAction>("Panelkit.IBindWidgetAction"),
        Of<abstract::ITreeviewDisplay>("Panelkit.ITreeviewDisplay"),
        Of<abstract::IListviewDisplay>("Panelkit.IListviewDisplay"),
        Of<abstract::IListViewSort>("Panelkit.IListViewSort"),
        Of<abstract::IQVTextDisplay>("Panelkit.IQVTextDisplay"),
        Of<abstract::IQVUIPersist>("Panelkit.IQVUIPersist"),
        Of<abstract::IQVUsrRightEvents>("Panelkit.IQVUsrRightEvents"),
        Of<abstract::IQVTreeview>("Panelkit.IQVTreeview"),
        Of<abstract::IQVListview>("Panelkit.IQVListview"),
    };
    return all;
}

// Each kind of value has its own zero: no value, a null object, an empty text, the number 0. A
// value of some other kind counts as not zero, so the test fails on it.
bool IsZero(const com::Variant& v) {
    if (v.IsEmpty()) return true;
    if (v.IsObject()) return !v.ToObject();
    if (v.IsString()) return v.ToString().empty();
    return v.IsNumeric() && v.ToDouble() == 0;
}

// Calls the member with as many Empty arguments as it takes (Empty converts to every parameter
// type: no text, zero, False, no object).
com::Variant CallWithEmptyArguments(const com::Ptr<com::Unknown>& object, com::DispId id, com::CallKind kind) {
    // Starts with no arguments and adds one whenever the member reports a missing one. A member
    // with two required parameters is thus refused at 0 and 1 and answers at 2, while optional
    // ones stay left out. Any other error passes to the caller, and the loop has no other way to
    // end.
    for (std::size_t count = 0;; ++count) {
        std::vector<com::Variant> args(count);
        try {
            return com::Invoke(object, id, kind, args);
        } catch (const com::Error& error) {
            if (error.Number() != com::err::ArgumentNotOptional) throw;
        }
    }
}

template <class C>
void ExpectEveryMemberDoesNothing(const char* progId) {
    auto object = com::Make<C>();
    // Walks the class's own member table, so a member added to a contract is tested without a
    // change here. The entry's kind goes along with its id, so that reading and assigning a
    // property are told apart.
    for (const auto& entry : C::Members().Entries()) {
        // Declared outside the macro so that the next check can see it. If the call raises, it
        // stays Empty and counts as zero, so the failure is reported once.
        com::Variant result;
        EXPECT_NO_THROW(result = CallWithEmptyArguments(object, entry.id, entry.kind)) << progId << "." << entry.name;
        EXPECT_TRUE(IsZero(result)) << progId << "." << entry.name << " gave " << result.TypeName();
    }
}
}  // namespace

TEST(Contracts, each_do_nothing_class_is_listed_with_its_identifiers_and_refuses_creation) {
    for (const Published& contract : AllContracts()) {
        const com::ClassInfo* info = com::Registry::Instance().Find(contract.progId);
        // Ends the test at a missing entry, because the checks below read through the pointer.
        ASSERT_NE(info, nullptr) << contract.progId;
        EXPECT_EQ(info->classId, contract.classId) << contract.progId;
        EXPECT_EQ(info->defaultInterface, contract.interfaceId) << contract.progId;
        EXPECT_EQ(info->typeLibrary, Panelkit::kTypeLibrary) << contract.progId;
        // The class can be looked up but not created: Find returns its entry, while CreateObject
        // with the same program id must raise.
        EXPECT_FALSE(info->creatable) << contract.progId;
        EXPECT_THROW(com::Registry::Instance().CreateObject(contract.progId), com::Error) << contract.progId;
        // Made directly, past the registry, to show that the object really offers the interface it
        // is listed with.
        EXPECT_TRUE(contract.make()->Supports(contract.interfaceId)) << contract.progId;
    }
}

TEST(Contracts, every_member_of_every_do_nothing_class_answers_zero_and_raises_nothing) {
    // The classes are named one by one because the member table is reached through the type, which
    // the entries of AllContracts no longer carry.
    ExpectEveryMemberDoesNothing<abstract::IWidget>("IWidget");
    ExpectEveryMemberDoesNothing<abstract::IPopulate>("IPopulate");
    ExpectEveryMemberDoesNothing<abstract::IBindKeyPress>("IBindKeyPress");
    ExpectEveryMemberDoesNothing<abstract::IBindContextMenu>("IBindContextMenu");
    ExpectEveryMemberDoesNothing<abstract::IBindOLEDragDrop>("IBindOLEDragDrop");
    ExpectEveryMemberDoesNothing<abstract::IBindWidgetAction>("IBindWidgetAction");
    ExpectEveryMemberDoesNothing<abstract::ITreeviewDisplay>("ITreeviewDisplay");
    ExpectEveryMemberDoesNothing<abstract::IListviewDisplay>("IListviewDisplay");
    ExpectEveryMemberDoesNothing<abstract::IListViewSort>("IListViewSort");
    ExpectEveryMemberDoesNothing<abstract::IQVTextDisplay>("IQVTextDisplay");
    ExpectEveryMemberDoesNothing<abstract::IQVUIPersist>("IQVUIPersist");
    ExpectEveryMemberDoesNothing<abstract::IQVUsrRightEvents>("IQVUsrRightEvents");
    ExpectEveryMemberDoesNothing<abstract::IQVTreeview>("IQVTreeview");
    ExpectEveryMemberDoesNothing<abstract::IQVListview>("IQVListview");
}
