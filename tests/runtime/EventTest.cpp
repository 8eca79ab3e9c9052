/*
 * Pins down how the dispatcher identifies, orders and drops its listeners. Callbacks append a line
 * to a log, an event is dispatched, and the log is compared as a whole, so a missing call, an
 * extra call and a wrong order all fail. The same checks are made for member functions, lambdas,
 * free functions and a static wrapper around one dispatcher.
 */
#include "TestSupport.hpp"

#include "rt/EventDispatcher.hpp"

namespace {

using Lines = std::vector<std::string>;

// Keeps a reference to the log, so the log has to be declared before the listener and outlive it.
// Two handlers with the same signature let a test register one object under two different members.
struct Listener : rt::Trackable {
    explicit Listener(Lines& out, std::string id) : log(out), name(std::move(id)) {}
    void onEvent(rt::Event& e) { log.push_back(name + " " + e.type()); }
    void onOther(rt::Event& e) { log.push_back(name + " other " + e.type()); }
    Lines& log;
    std::string name;
};

TEST(EventDispatcher, SameObjectAndMemberAddedTwiceFiresOnceButAnotherMemberIsAnotherListener) {
    Lines log;
    rt::EventDispatcher d;
    Listener a(log, "a");
    d.addEventListener("ping", &a, &Listener::onEvent);
    d.addEventListener("ping", &a, &Listener::onEvent);
    d.addEventListener("ping", &a, &Listener::onOther);
    rt::Event e("ping");
    d.dispatchEvent(e);
    EXPECT_EQ(log, (Lines{"a ping", "a other ping"}));

    d.removeEventListener("ping", &a, &Listener::onEvent);
    log.clear();
    rt::Event again("ping");
    d.dispatchEvent(again);
    EXPECT_EQ(log, (Lines{"a other ping"}));
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsNotCalledAndOneAddedIsCalledNextTime) {
    Lines log;
    rt::EventDispatcher d;
    Listener b(log, "b"), c(log, "c");
    // This listener is registered before b, so it runs first and takes b out while b's turn is
    // still to come. On the second dispatch it runs again: removing b finds nothing, and adding c
    // repeats an existing registration, so c is still logged once.
    d.listen("ping", nullptr, [&](rt::Event&) {
        log.push_back("first");
        d.removeEventListener("ping", &b, &Listener::onEvent);
        d.addEventListener("ping", &c, &Listener::onEvent);
    });
    d.addEventListener("ping", &b, &Listener::onEvent);
    rt::Event e1("ping");
    d.dispatchEvent(e1);
    EXPECT_EQ(log, (Lines{"first"}));
    log.clear();
    rt::Event e2("ping");
    d.dispatchEvent(e2);
    EXPECT_EQ(log, (Lines{"first", "c ping"}));
}

TEST(EventDispatcher, ListenerWhoseObjectIsGoneIsDroppedAndHasListenerSaysSo) {
    Lines log;
    rt::EventDispatcher d;
    {
        // Goes out of scope without being unregistered; the dispatcher has to notice the
        // destruction by itself.
        Listener gone(log, "gone");
        d.addEventListener("ping", &gone, &Listener::onEvent);
        EXPECT_TRUE(d.hasEventListener("ping"));
    }
    EXPECT_FALSE(d.hasEventListener("ping"));
    rt::Event e("ping");
    d.dispatchEvent(e);
    EXPECT_TRUE(log.empty());
}

void staticHandler(rt::Event& e) { rt::test::eventLog().push_back("static " + e.type()); }

TEST(EventDispatcher, StaticFunctionsAreComparableListenersToo) {
    // The handler has no object to carry a log, so it writes to one shared through the test
    // support, which may hold lines from earlier tests.
    rt::test::eventLog().clear();
    rt::EventDispatcher d;
    d.addEventListener("ping", &staticHandler);
    d.addEventListener("ping", &staticHandler);
    rt::Event e("ping");
    d.dispatchEvent(e);
    EXPECT_EQ(rt::test::eventLog(), (Lines{"static ping"}));
    d.removeEventListener("ping", &staticHandler);
    EXPECT_FALSE(d.hasEventListener("ping"));
}

// The pattern of a static event hub: a private dispatcher behind static operations.
class Hub {
public:
    static constexpr std::string_view ON_PING = "onPing";
    template <class T, class E>
    static void addEventListener(std::string_view type, T* obj, void (T::*fn)(E&)) {
        dispatcher().addEventListener(type, obj, fn);
    }
    static bool hasEventListener(std::string_view type) { return dispatcher().hasEventListener(type); }
    static void dispatch(std::string_view type) {
        rt::Event e(type);
        dispatcher().dispatchEvent(e);
    }

private:
    // Created on first use and kept until the process ends, so registrations outlast the test that
    // made them.
    static rt::EventDispatcher& dispatcher() {
        static rt::EventDispatcher d;
        return d;
    }
};

TEST(EventDispatcher, StaticHubDeliversSynchronouslyInSubscriptionOrder) {
    Lines log;
    Listener a(log, "a"), b(log, "b");
    // Subscribed in the reverse of construction order, so the expected log can come from
    // subscription order alone.
    Hub::addEventListener(Hub::ON_PING, &b, &Listener::onEvent);
    Hub::addEventListener(Hub::ON_PING, &a, &Listener::onEvent);
    Hub::dispatch(Hub::ON_PING);
    EXPECT_EQ(log, (Lines{"b onPing", "a onPing"}));
}

} // namespace
