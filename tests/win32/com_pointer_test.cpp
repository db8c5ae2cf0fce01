// The COM owning pointer: every reference it takes is given back once, and none that it does not
// own, whichever way its scope ends.

#include "ui/win32/com_pointer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

using vrel::win32::ComPointer;

namespace {

// An object that counts its references and is never deleted, so that a test can read the count
// once every pointer to it has gone. It starts with the one reference that a new object has.
class CountedObject final : public IUnknown {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid != __uuidof(IUnknown)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--references); }

    LONG references = 1;
};

// As a function that gives a new reference through an out-parameter does.
HRESULT giveReference(CountedObject& object, void** out) {
    return object.QueryInterface(__uuidof(IUnknown), out);
}

}  // namespace

TEST(ComPointer, GivesBackTheReferenceItAdoptedWhenItsScopeEndsByAnException) {
    CountedObject object;
    try {
        const auto owner = ComPointer<IUnknown>::adopt(&object);
        EXPECT_EQ(object.references, 1);  // adopting takes no reference of its own
        throw std::runtime_error("a conversion that fails after the object is made");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(object.references, 0);
}

TEST(ComPointer, CopiesTakeAReferenceEachAndMovesHandTheirsOver) {
    CountedObject object;
    {
        const auto first = ComPointer<IUnknown>::adopt(&object);
        ComPointer<IUnknown> copied(first);
        EXPECT_EQ(object.references, 2);
        ComPointer<IUnknown> moved(std::move(copied));
        EXPECT_EQ(object.references, 2);
        EXPECT_EQ(copied.get(), nullptr);
        EXPECT_EQ(moved.get(), &object);
        ComPointer<IUnknown> assigned;
        assigned = std::move(moved);
        EXPECT_EQ(object.references, 2);
        EXPECT_FALSE(moved);
        EXPECT_TRUE(assigned);
    }
    EXPECT_EQ(object.references, 0);
}

TEST(ComPointer, AssignmentGivesBackTheObjectHeldBefore) {
    CountedObject before;
    CountedObject after;
    {
        auto owner = ComPointer<IUnknown>::adopt(&before);
        const auto other = ComPointer<IUnknown>::adopt(&after);
        owner = other;
        EXPECT_EQ(before.references, 0);
        EXPECT_EQ(after.references, 2);
        EXPECT_EQ(owner.get(), &after);
    }
    EXPECT_EQ(after.references, 0);
}

TEST(ComPointer, AssignedToItselfKeepsItsOneReference) {
    CountedObject object;
    {
        auto owner = ComPointer<IUnknown>::adopt(&object);
        auto& same = owner;
        owner = same;
        EXPECT_EQ(object.references, 1);
        owner = std::move(same);
        EXPECT_EQ(object.references, 1);
        EXPECT_EQ(owner.get(), &object);
    }
    EXPECT_EQ(object.references, 0);
}

TEST(ComPointer, FilledThroughAnOutParameterGivesBackWhatItHeldAndOwnsWhatComes) {
    CountedObject held;
    CountedObject given;
    {
        auto owner = ComPointer<IUnknown>::adopt(&held);
        ASSERT_EQ(giveReference(given, owner.putVoid()), S_OK);
        EXPECT_EQ(held.references, 0);
        EXPECT_EQ(given.references, 2);  // the test's own and the owner's
        EXPECT_EQ(owner.get(), &given);
        // A function that fails leaves the out-parameter empty, and the owner with it.
        EXPECT_EQ(given.QueryInterface(__uuidof(IDispatch), owner.putVoid()), E_NOINTERFACE);
        EXPECT_EQ(given.references, 1);
        EXPECT_FALSE(owner);
    }
    EXPECT_EQ(given.references, 1);
}

TEST(ComPointer, DetachedHandsItsReferenceToTheCallerAndResetGivesItBackAtOnce) {
    CountedObject object;
    auto owner = ComPointer<IUnknown>::adopt(&object);
    IUnknown* handed = owner.detach();
    EXPECT_EQ(handed, &object);
    EXPECT_FALSE(owner);
    EXPECT_EQ(object.references, 1);
    owner = ComPointer<IUnknown>::adopt(handed);
    owner.reset();
    EXPECT_EQ(object.references, 0);
    owner.reset();  // empty: gives nothing back twice
    EXPECT_EQ(object.references, 0);
}
