/*
 * Tests how the container turns bindings into objects: when it makes them, which keys share one,
 * and what it reports when it cannot. The sample types take each other by constructor reference,
 * so resolving one pulls in the rest. A Journal gathers lines from constructors and lifecycle
 * hooks, and the tests compare those lines, or the container's creation order, with exact lists.
 */
#include <gtest/gtest.h>

#include "engine/inject/Container.h"

namespace hf {
namespace {

struct ILog {
    virtual ~ILog() = default;
    virtual void Add(std::string) = 0;
};
struct IReader {
    virtual ~IReader() = default;
    virtual size_t Count() = 0;
};
struct Journal : ILog, IReader {
    static inline int made = 0;
    std::vector<std::string> lines;
    Journal() { ++made; }
    void Add(std::string s) override { lines.push_back(std::move(s)); }
    size_t Count() override { return lines.size(); }
};
struct Service {
    ILog& log;
    explicit Service(ILog& l) : log(l) { log.Add("service"); }
};
struct Pair {
    Service& s;
    IReader& r;
    Pair(Service& service, IReader& reader) : s(service), r(reader) {}
};

struct Machine : ITickable, IInitializable, IDisposable {
    ILog& log;
    std::string name;
    explicit Machine(ILog& l) : log(l) {}
    void Initialize() override { log.Add("init"); }
    void Tick() override { log.Add("tick"); }
    void Dispose() override { log.Add("dispose"); }
};
struct Ticker : ITickable {
    ILog& log;
    explicit Ticker(ILog& l) : log(l) {}
    void Tick() override { log.Add("second tick"); }
};
// Each constructor takes the other type, so neither can be made first.
struct A;
struct B;
struct A {
    explicit A(B&) {}
};
struct B {
    explicit B(A&) {}
};
struct Needy {
    explicit Needy(IReader&) {}
};
struct NeedsNeedy {
    explicit NeedsNeedy(Needy&) {}
};

TEST(Container, OneInstanceServesEveryKeyAndIsMadeWhenFirstAsked) {
    Journal::made = 0;
    Container c;
    c.Bind<ILog, IReader, Journal>().To<Journal>();
    c.Bind<Service>().To<Service>();
    c.Bind<Pair>().To<Pair>();
    EXPECT_EQ(Journal::made, 0);
    Pair& p = c.Resolve<Pair>();
    EXPECT_EQ(Journal::made, 1);
    EXPECT_EQ(&c.Resolve<Journal>(), static_cast<Journal*>(&c.Resolve<ILog>()));
    // The one line was written by Service's constructor through ILog and is counted here through
    // IReader, so both keys reached the same Journal.
    EXPECT_EQ(p.r.Count(), 1u);
    EXPECT_EQ(&p.s, &c.Resolve<Service>());
}

TEST(Container, NonLazyAndLifecycleStepsInBindingOrder) {
    Container c;
    Journal journal;
    c.Bind<ILog>().FromInstance(journal);
    c.Bind<Service>().To<Service>().NonLazy();
    c.Bind<Machine, ITickable, IInitializable, IDisposable>().To<Machine>();
    c.Build();
    // Nothing resolves Service in this test, so its line comes from NonLazy making it during
    // Build.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"service"}));
    c.Initialize();
    c.Tick();
    c.Dispose();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"service", "init", "tick", "dispose"}));
}

TEST(Container, AMissingBindingOrACycleNamesTheChain) {
    Container c;
    c.Bind<A>().To<A>();
    c.Bind<B>().To<B>();
    c.Bind<Needy>().To<Needy>();
    c.Bind<NeedsNeedy>().To<NeedsNeedy>();
    try {
        c.Resolve<A>();
        FAIL();
    } catch (const InjectionError& e) {
        EXPECT_STREQ(e.what(), "cycle in the bindings: A -> B -> A");
    }
    try {
        c.Resolve<NeedsNeedy>();
        FAIL();
    } catch (const InjectionError& e) {
        // The chain runs from the type asked for down to the one whose constructor lacks its
        // argument.
        EXPECT_STREQ(e.what(), "no binding for IReader (needed by NeedsNeedy -> Needy)");
    }
}

TEST(Container, AKeyOfSeveralBindingsTicksEachButResolvesNone) {
    Container c;
    Journal journal;
    c.Bind<ILog>().FromInstance(journal);
    c.Bind<Machine, ITickable>().To<Machine>();
    c.Bind<Ticker, ITickable>().To<Ticker>();
    // Two bindings share this key, so a request for a single object has no one answer, while Tick
    // below calls both.
    EXPECT_THROW(c.Resolve<ITickable>(), InjectionError);
    c.Build();
    c.Tick();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"tick", "second tick"}));
}

TEST(Container, FactoriesAndPlainInstances) {
    Container c;
    Journal journal;
    c.Bind<ILog>().FromInstance(journal);
    c.Bind<Service>().FromFactory<Service>(
        [](Container& k) { return std::make_unique<Service>(k.Resolve<ILog>()); });
    auto made = c.Instantiate<Service>();
    EXPECT_NE(made.get(), &c.Resolve<Service>());
    // One line comes from Instantiate and one from the factory, which the Resolve above ran.
    EXPECT_EQ(journal.lines.size(), 2u);
    // Instances given to the container count as made when bound; an unbound copy does not count.
    EXPECT_EQ(c.CreationOrder(), (std::vector<std::string>{"Journal", "Service"}));
}

struct First {};
struct Second {};
struct TakesTwo {
    // Takes its parameters in the reverse of the binding order, so the creation order below can
    // only follow the parameter list. C++ leaves the evaluation order of ordinary call arguments
    // open, so resolving straight inside an argument list would not promise this.
    void Constructor(Second&, First&) {}
};

TEST(Container, AnInjectedMethodGetsItsServicesInParameterOrder) {
    Container c;
    c.Bind<First>().To<First>();
    c.Bind<Second>().To<Second>();
    TakesTwo target;
    detail::CallInjected(&target, &TakesTwo::Constructor, c);
    EXPECT_EQ(c.CreationOrder(), (std::vector<std::string>{"Second", "First"}));
}

}  // namespace
}  // namespace hf
