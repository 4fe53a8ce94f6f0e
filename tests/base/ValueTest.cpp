/*
 * Checks a value that can hold any of several types and gives back only what fits. Numbers and
 * enumerations must match exactly, while references may be cast between a class and its
 * interfaces. A wrong request throws, except that an empty value yields a null reference. Lists
 * are held by reference and can be walked without knowing the element type.
 */
#include "base/Value.h"
#include "base/Geometry.h"

#include <gtest/gtest.h>

namespace {

// Plum follows Melon and so is 3. No name belongs to 9, which is why formatting it gives the bare
// number.
NAMED_ENUM(Fruit, Melon = 2, Plum, Quince = -1);

struct IRipe {
    virtual ~IRipe() = default;
};
struct Crop : Polymorphic, IRipe {};
struct Bed : Trackable, IRipe {};

TEST(Value, KeepsTypesApart) {
    EXPECT_EQ(Value(2).Get<int>(), 2);
    EXPECT_FALSE(Value(2).Is<float>());
    EXPECT_FALSE(Value(Fruit::Melon) == Value(2));
    EXPECT_FALSE(Value("") == Value());
    EXPECT_TRUE(Value("plum") == Value(std::string("plum")));
    EXPECT_TRUE(Value(Mat4(2)) == Value(Mat4(2)));
    // A null reference is stored as no value at all, which is why the next line can read one back
    // from an empty value.
    EXPECT_FALSE(Value(Ref<Crop>()).HasValue());
    EXPECT_FALSE(Value().Get<Ref<Crop>>());
    EXPECT_THROW(Value().Get<int>(), CastError);
    EXPECT_THROW(Value(1).Get<Ref<Crop>>(), CastError);
}

TEST(Value, CastsReferencesToBasesAndInterfaces) {
    const Ref<Crop> crop = MakeRef<Crop>();
    EXPECT_TRUE(Value(crop).Get<Ref<IRipe>>() == crop);
    EXPECT_TRUE(Value(Ref<IRipe>(crop)).Get<Ref<Crop>>() == crop);
    EXPECT_EQ(Value(crop).TypeName(), "Crop");

    auto bed = std::make_unique<Bed>();
    const Handle<Bed> handle = bed.get();
    const Value value = handle;
    EXPECT_TRUE(value.Get<Handle<IRipe>>() == handle);
    bed.reset();
    // A new object made after the first has died must not bring the old handle back to life. The
    // handle stays equal to its copy in the value, though following it throws.
    const Bed successor;
    EXPECT_FALSE(handle);
    EXPECT_TRUE(value.Get<Handle<Bed>>() == handle);
    EXPECT_THROW(*handle, NullReferenceError);
}

TEST(Value, SharesListsAndWalksThemUntyped) {
    const auto list = MakeRef<List<Fruit>>();
    // The list is filled only after the value was made, so the count of two shows that both share
    // one list.
    const Value value = list;
    *list = {Fruit::Plum, Fruit::Quince};
    ASSERT_EQ(value.Count(), 2);
    EXPECT_EQ(value.At(1).Get<Fruit>(), Fruit::Quince);
    EXPECT_THROW(value.At(-1), OutOfRangeError);
    EXPECT_THROW(Value(3).Count(), CastError);
}

TEST(Format, PrintsBooleansEnumerationsAndOutsideTextPlainly) {
    EXPECT_EQ(Format("{} {} {} {:.1f} {} {}", true, Fruit(3), Fruit(9), 0.26f, "{0}", Value(0.1f)),
              "True Plum 9 0.3 {0} 0.1");
}

} // namespace
