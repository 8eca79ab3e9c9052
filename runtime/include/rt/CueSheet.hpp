#pragma once

#include "rt/Trackable.hpp"

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

class Clip;
class ClassRegistry;
class Symbol;
struct ContentError;

/// The kinds of argument a cue operation takes. docs/content-format.md gives their forms.
enum class CueArg {
    Int,     // a whole number
    Number,  // a finite number
    Bool,    // true or false
    Label,   // a frame label of the target
    Frame,   // a whole number or a frame label of the target
    Name,    // an instance path from the clip that holds the sheet ("a.b.c"), or none
    Text,    // the rest of the line; last argument only
};

/// How a kind is written in error messages: "int", "number", ...
std::string_view cueArgName(CueArg kind);

/// A frame argument: a frame number (above 0), else a label.
struct FrameRef {
    int number = 0;
    std::string_view label;
};

/// One checked argument of a bound cue.
struct CueValue {
    CueArg kind = CueArg::Int;
    int integer = 0;                 // Int; Frame by number
    double number = 0;               // Number
    bool boolean = false;            // Bool
    std::string text;                // Label, Text, Frame by label, Name as written
    std::vector<std::string> path;   // Name: its segments; empty for none
};

/// The clip a name argument or a dotted target names, walked from `from` by instance names;
/// nullptr when a segment is missing or the path is empty.
Clip* clipAtPath(Clip& from, std::span<const std::string> path);

/// The operations a class takes from cue sheets, and the actor-slot aliases it declares. A table
/// extends the table of its base class (named in the registry), and every table ends in the
/// generic operations every clip takes. Tables are declared beside the class's factory:
///
///     registry.add<IntroMC>("IntroMC", "GameBase")
///         .op("sayCharacterHello", &IntroMC::sayCharacterHello)
///         .op("setActors", &IntroMC::setActors)                    // ActorBase* x3: names
///         .slot("V", &IntroMC::velkaActor, "ActorBase");
///     registry.add<ActorBase>("ActorBase").op("gotoCustom", &ActorBase::gotoCustom, rt::CueArg::Label);
///
/// Parameters give their kinds: int, double, bool, FrameRef, and pointers to clip classes (a name
/// argument, nullptr for none or a missing clip). A string parameter needs its kind written
/// (Label, Text or Name). An operation whose kinds do not fit its parameters is kept as a fault
/// that the link step reports.
class CueTable {
public:
    /// Runs the operation; false when the target is not of the operation's class.
    using Invoke = std::function<bool(Clip& target, Clip& sheetClip, std::span<const CueValue> args)>;

    struct Op {
        std::string name;
        std::vector<CueArg> args;
        Invoke invoke;
        /// Why the declaration cannot be used; empty when it can.
        std::string fault;
    };
    struct Slot {
        std::string alias;
        /// The slot's clip, from the clip whose sheet runs (nullptr when empty or freed).
        std::function<Clip*(Clip& sheetClip)> get;
        /// The class whose table the slot's clip takes.
        std::string targetClass;
    };

    explicit CueTable(std::string className = {}, std::string baseClass = {})
        : m_className(std::move(className)), m_base(std::move(baseClass)) {}

    /// An operation on clips of class T: a member function.
    template <class T, class... P, class... K>
        requires(std::same_as<K, CueArg> && ...)
    CueTable& op(std::string name, void (T::*fn)(P...), K... kinds) {
        return add<T, P...>(std::move(name), [fn](T& t, P... p) { (t.*fn)(p...); }, {kinds...});
    }
    /// An operation that needs no clip of its own: a free or static function.
    template <class... P, class... K>
        requires(std::same_as<K, CueArg> && ...)
    CueTable& op(std::string name, void (*fn)(P...), K... kinds) {
        return add<Clip, P...>(std::move(name), [fn](Clip&, P... p) { fn(p...); }, {kinds...});
    }
    /// An operation written as a callable taking (T&, parameters...).
    template <class T, class F, class... K>
        requires(!std::is_member_function_pointer_v<F> && !std::is_pointer_v<F> && (std::same_as<K, CueArg> && ...))
    CueTable& op(std::string name, F fn, K... kinds) {
        return addCallable<T>(std::move(name), std::move(fn), &F::operator(), {kinds...});
    }

    /// An actor-slot alias held in a weak handle of clips of class T.
    template <class T, class U>
    CueTable& slot(std::string alias, Weak<U> T::*member, std::string targetClass);
    /// An actor-slot alias read through a getter of class T.
    template <class T, class U>
    CueTable& slot(std::string alias, U* (T::*getter)() const, std::string targetClass) {
        return addSlot(std::move(alias), [getter](Clip& c) -> Clip* {
            auto* owner = dynamic_cast<T*>(&c);
            return owner ? (owner->*getter)() : nullptr;
        }, std::move(targetClass));
    }

    const std::string& className() const { return m_className; }
    /// The class whose table this one extends; empty: only the generic operations.
    const std::string& baseClass() const { return m_base; }
    std::shared_ptr<const Op> findOwnOp(std::string_view name) const;
    std::shared_ptr<const Slot> findOwnSlot(std::string_view alias) const;
    const std::map<std::string, std::shared_ptr<const Op>, std::less<>>& ops() const { return m_ops; }
    const std::map<std::string, std::shared_ptr<const Slot>, std::less<>>& slots() const { return m_slots; }

    /// stop, play, gotoAndStop <frame>, gotoAndPlay <frame>, visible <bool>, pointer <bool>,
    /// trace <text>: the operations every clip takes.
    static const CueTable& generic();

private:
    template <class P>
    static constexpr bool isClipPointer() {
        if constexpr (std::is_pointer_v<P>) return std::is_base_of_v<Clip, std::remove_cv_t<std::remove_pointer_t<P>>>;
        else return false;
    }
    template <class P>
    static std::optional<CueArg> inferred();
    template <class P>
    static bool fits(CueArg kind);
    template <class P>
    static std::remove_cvref_t<P> convert(const CueValue& v, Clip& sheetClip);

    template <class T, class... P, class F>
    CueTable& add(std::string name, F call, std::vector<CueArg> kinds);
    template <class T, class F, class C, class R, class... P>
    CueTable& addCallable(std::string name, F fn, R (C::*)(T&, P...) const, std::vector<CueArg> kinds) {
        return add<T, P...>(std::move(name), [fn](T& t, P... p) { fn(t, p...); }, std::move(kinds));
    }
    CueTable& addOp(Op op);
    CueTable& addSlot(std::string alias, std::function<Clip*(Clip&)> get, std::string targetClass);

    std::string m_className;
    std::string m_base;
    std::map<std::string, std::shared_ptr<const Op>, std::less<>> m_ops;
    std::map<std::string, std::shared_ptr<const Slot>, std::less<>> m_slots;
};

/// A cue as it stands in the content, before it is checked: one string of a symbol's "cues" or of
/// a block of "cueBlocks".
struct CueLine {
    std::string text;         // as written
    std::size_t index = 0;    // its place in the list, comments counted
    int frame = 1;

    /// self, an alias, a dotted path, or "use".
    std::string_view target() const { return part(m_target); }
    /// The operation, or the block's name after "use".
    std::string_view operation() const { return part(m_operation); }
    /// Everything after the operation, blanks around it dropped.
    std::string_view rest() const { return part(m_rest); }

private:
    friend std::optional<CueLine> parseCueLine(std::string_view, std::size_t, int, std::string&, std::string_view);
    struct Part {
        std::uint32_t at = 0, size = 0;
    };
    std::string_view part(Part p) const { return std::string_view(text).substr(p.at, p.size); }
    Part m_target, m_operation, m_rest;
};

/// A named list of cues that symbols place at a frame ("<frame> use <block>").
struct CueBlock {
    std::string name;
    std::string source;       // the file that defines it
    std::vector<CueLine> lines;
};

/// Reads one cue string; nullopt and the reason when it is not "<frame> <target> <operation> ...".
/// `maxFrame` bounds the frame (0: any whole number from 1); `bound` says what it is in the reason.
std::optional<CueLine> parseCueLine(std::string_view text, std::size_t index, int maxFrame, std::string& error,
                                    std::string_view bound = "the frame count");

/// How deep blocks may use blocks, and how many cues one symbol's sheet may expand to: a block
/// used twice by the one it is used in doubles with each level.
inline constexpr std::size_t MAX_BLOCK_NESTING = 64;
inline constexpr std::size_t MAX_EXPANDED_CUES = 100000;

/// The cues of one symbol, checked against the operation tables: per frame, in the order written.
class CueSheet {
public:
    struct Cue {
        enum class Target { Self, Slot, Path };
        int frame = 1;
        Target target = Target::Self;
        std::shared_ptr<const CueTable::Slot> slot;
        std::vector<std::string> path;
        std::shared_ptr<const CueTable::Op> op;
        std::vector<CueValue> args;
        std::string text;     // the cue as written, for the diagnostics log
    };

    explicit CueSheet(std::vector<Cue> cues);

    const std::vector<Cue>& cues() const { return m_cues; }
    /// The cues of a frame, in order (empty for a frame without cues).
    std::span<const Cue> cuesAt(int frame) const;
    bool hasCues(int frame) const { return !cuesAt(frame).empty(); }
    /// Runs the cues of a frame on `clip`. A cue whose target is missing (an empty or freed slot, a
    /// child not there now) is skipped with a diagnostics line, and the frame's later cues still run.
    void run(Clip& clip, int frame) const;

private:
    std::vector<Cue> m_cues;                      // sorted by frame, stable
    std::vector<std::pair<int, std::size_t>> m_frames;  // frame -> first cue, ascending
};

/// Checks the cue lines of `symbols` against the registry's tables and binds a CueSheet to each
/// symbol that has cues: "use" lines expand from `blocks`, targets and name arguments resolve
/// through the placements (of these symbols, else of `findSymbol`), and labels are looked up on
/// the target's symbol where it is known. The first fault is returned with the symbol's file, the
/// symbol, the cue's line (field "cues[i]"), its frame and the name at fault; so is a sheet whose
/// blocks nest deeper than MAX_BLOCK_NESTING or expand to more than MAX_EXPANDED_CUES cues.
[[nodiscard]] std::optional<ContentError> bindCueSheets(
    std::span<const std::shared_ptr<Symbol>> symbols, std::span<const CueBlock> blocks,
    const ClassRegistry& classes, const std::function<const Symbol*(std::string_view)>& findSymbol);

// --- templates ----------------------------------------------------------------------------------

template <class P>
std::optional<CueArg> CueTable::inferred() {
    using B = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<B, int>) return CueArg::Int;
    else if constexpr (std::is_same_v<B, double>) return CueArg::Number;
    else if constexpr (std::is_same_v<B, bool>) return CueArg::Bool;
    else if constexpr (std::is_same_v<B, FrameRef>) return CueArg::Frame;
    else if constexpr (isClipPointer<B>()) return CueArg::Name;
    else return std::nullopt;
}

template <class P>
bool CueTable::fits(CueArg kind) {
    using B = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<B, std::string_view> || std::is_same_v<B, std::string>)
        return kind == CueArg::Label || kind == CueArg::Text || kind == CueArg::Name;
    else return inferred<P>() == kind;
}

template <class P>
std::remove_cvref_t<P> CueTable::convert(const CueValue& v, Clip& sheetClip) {
    using B = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<B, int>) return v.integer;
    else if constexpr (std::is_same_v<B, double>) return v.number;
    else if constexpr (std::is_same_v<B, bool>) return v.boolean;
    else if constexpr (std::is_same_v<B, FrameRef>) return FrameRef{v.integer, v.text};
    else if constexpr (std::is_same_v<B, std::string_view> || std::is_same_v<B, std::string>) return B(v.text);
    else if constexpr (isClipPointer<B>())
        return dynamic_cast<B>(v.path.empty() ? nullptr : clipAtPath(sheetClip, v.path));
    else static_assert(sizeof(B) == 0, "a cue parameter is int, double, bool, FrameRef, a string or a clip pointer");
}

template <class T, class... P, class F>
CueTable& CueTable::add(std::string name, F call, std::vector<CueArg> kinds) {
    Op op;
    op.name = std::move(name);
    constexpr std::size_t n = sizeof...(P);
    if (kinds.empty()) {
        const std::optional<CueArg> each[] = {inferred<P>()..., std::nullopt};
        for (std::size_t i = 0; i < n; ++i) {
            if (!each[i]) {
                op.fault = "parameter " + std::to_string(i + 1) + " is a string: give its kind (label, text or name)";
                break;
            }
            op.args.push_back(*each[i]);
        }
    } else if (kinds.size() != n) {
        op.fault = std::to_string(kinds.size()) + " argument kinds given for " + std::to_string(n) + " parameters";
    } else {
        std::size_t i = 0;
        const bool ok[] = {fits<P>(kinds[i++])..., true};
        for (std::size_t k = 0; k < n && op.fault.empty(); ++k)
            if (!ok[k])
                op.fault = "parameter " + std::to_string(k + 1) + " cannot take a " +
                           std::string(cueArgName(kinds[k])) + " argument";
        op.args = std::move(kinds);
    }
    for (std::size_t k = 0; k + 1 < op.args.size() && op.fault.empty(); ++k)
        if (op.args[k] == CueArg::Text) op.fault = "a text argument can only be the last";
    op.invoke = [call = std::move(call)](Clip& target, Clip& sheetClip, std::span<const CueValue> args) {
        auto* t = dynamic_cast<T*>(&target);
        if (!t) return false;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            call(*t, convert<P>(args[I], sheetClip)...);
        }(std::index_sequence_for<P...>{});
        (void)args;
        (void)sheetClip;
        return true;
    };
    return addOp(std::move(op));
}

template <class T, class U>
CueTable& CueTable::slot(std::string alias, Weak<U> T::*member, std::string targetClass) {
    return addSlot(std::move(alias), [member](Clip& c) -> Clip* {
        auto* owner = dynamic_cast<T*>(&c);
        return owner ? (owner->*member).get() : nullptr;
    }, std::move(targetClass));
}

} // namespace rt
