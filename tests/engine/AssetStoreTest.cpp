/*
 * Checks how the asset store tells a legitimate nested load of one file from a file that depends
 * on itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetStore.h"
#include "support/RuntimeFixture.h"

namespace hf {
namespace {

struct Plain {
    int value = 0;
    void Describe(Fields& fields) { fields.Optional("value", value); }
};
struct Wrapped {
    std::shared_ptr<const Plain> inner;
};
struct SelfNamed {
    AssetRef<SelfNamed> self;
    void Describe(Fields& fields) { fields.Optional("self", self); }
};

class AssetStoreTest : public test::RuntimeTest {
protected:
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(DataFolder() / (path + ".json")) << text;
    }
};

TEST_F(AssetStoreTest, ALoaderMayReadItsOwnFileAsAnotherTypeButAFileCannotNameItself) {
    AssetStore store(Rt(), DataFolder());
    store.RegisterData<Plain>("Plain");
    store.RegisterData<SelfNamed>("SelfNamed");
    store.RegisterLoader<Wrapped>("Wrapped", ".json", [&store](const AssetFile& f) {
        auto w = std::make_shared<Wrapped>();
        // Loads the same path while its Wrapped load is still running, so a cycle check on the
        // path alone would reject it; the requested type has to count too.
        w->inner = store.Load<Plain>(f.resourcePath);
        return w;
    });
    Write("A", R"({"type": "Plain", "value": 3})");
    // Equal pointers show that the wrapper holds the store's shared Plain and not a second parse
    // of the file.
    EXPECT_EQ(store.Load<Wrapped>("A")->inner.get(), store.Load<Plain>("A").get());
    Write("Loop", R"({"type": "SelfNamed", "self": "Loop"})");
    EXPECT_THROW(store.Load<SelfNamed>("Loop"), AssetError);
}

}  // namespace
}  // namespace hf
