/*
 * Plays the spoken lines one at a time: the shared cues end in playAudioInDirectory, which stops
 * the current line before it starts the next. Cues about a letter first pass through sayForLetter,
 * which fills the letter and its animal into the file name; the others give a fixed name. Pause,
 * resume and stop act on the single Sound and channel in the state of the current run. The nested
 * Player stands apart, with its own character, letter, Sound and channel, and never touches that
 * shared state.
 */
#include "game/classes/VoiceOver.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/NumberText.hpp"
#include "game/classes/RunScoped.hpp"
#include "game/classes/enums/Character.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"
#include "rt/Sound.hpp"

#include <deque>

namespace game {

namespace {

// The sound and the channel are either both set or both null between calls; every path that loses
// the channel also drops the sound.
struct VoiceState {
    std::shared_ptr<rt::Sound> sound;
    std::shared_ptr<rt::SoundChannel> channel;
    // Counts only while paused is true; a stop leaves the old value behind.
    double pausePosition = 0;
    // Set by a pause and cleared by the next resume, stop or line: a second resume (the app
    // activated while the pause overlay is up, then the resume button) must not play it again.
    bool paused = false;
    // The letter and the fields after it are a copy of the progress taken by updateGameLogicInfo,
    // not a live view.
    int letter = 0;
    std::string animal{Character::NONE};
    std::string gameType{GameType::NONE};
    std::string gameMode{GameMode::NONE};
    // A load error arrives after play() returns and reaches only a Sound that is alive, so a
    // line replaced at once still reports its error.
    std::deque<std::shared_ptr<rt::Sound>> recent;
};

// The ninth line drops the oldest Sound from the queue. The line now playing is also held by the
// sound field, so it does not depend on its place here.
constexpr std::size_t kRecentSounds = 8;

RunScoped<VoiceState> g_state;

// Fetch the state anew in each call instead of storing the reference: a new run replaces the
// object behind it.
VoiceState& state() { return g_state.get(); }

} // namespace

void VoiceOver::playAudioInDirectory(std::string_view folder, std::string_view fileName) {
    // The old line ends even if the new one then fails to start, and any pause is cancelled with
    // it.
    stopAudio();
    VoiceState& s = state();
    // The folder and the name are joined with nothing between them, so the folder has to bring its
    // own separator.
    std::string path = defaultFilePath(std::string(folder) + std::string(fileName));
    auto sound = std::make_shared<rt::Sound>(path);
    sound->addEventListener(rt::ErrorEvent::IO_ERROR, &VoiceOver::onIOErrorEvent);
    auto channel = sound->play(0, 0, VOICE_OVER_VOLUME, 0);
    // Held before the channel is tested, so a Sound that got no channel also lives long enough to
    // report its error.
    s.recent.push_back(sound);
    if (s.recent.size() > kRecentSounds) s.recent.pop_front();
    // The state stays as stopAudio left it, empty, so a later pause or resume does nothing.
    if (!channel) {
        rt::trace("Voice Over can't find file: " + path);
        return;
    }
    s.sound = std::move(sound);
    s.channel = std::move(channel);
}

void VoiceOver::stopAudio() {
    VoiceState& s = state();
    // Cleared before the channel is tested. As each new line begins with this call, a line started
    // during a pause is not taken for a paused one.
    s.paused = false;
    if (!s.channel) {
        s.sound.reset();
        return;
    }
    s.channel->stop();
    s.channel.reset();
    s.sound.reset();
}

void VoiceOver::pauseAudio() {
    VoiceState& s = state();
    // A second pause returns here and keeps the position stored by the first. The channel is kept
    // after its stop because resumeAudio requires one.
    if (!s.channel || s.paused) return;
    s.pausePosition = s.channel->position();
    s.channel->stop();
    s.paused = true;
    rt::trace("position: " + formatNumber(s.pausePosition));
}

// A channel cannot be restarted here, so the kept Sound opens a new one at the stored position.
// The volume needs no storing, as the shared lines all use VOICE_OVER_VOLUME.
void VoiceOver::resumeAudio() {
    VoiceState& s = state();
    if (!s.paused || !s.sound || !s.channel) return;
    s.paused = false;
    s.channel = s.sound->play(s.pausePosition, 0, VOICE_OVER_VOLUME, 0);
    s.pausePosition = 0;
    // If the restart fails, the sound is dropped too, which leaves the same empty state as a stop.
    if (!s.channel) {
        s.sound.reset();
        return;
    }
    rt::trace("Playing");
}

void VoiceOver::updateGameLogicInfo() {
    VoiceState& s = state();
    s.gameType = GameLogic::currentGameType();
    s.gameMode = GameLogic::currentGameMode();
    s.letter = GameLogic::currentLetter();
    // Derived from the letter just stored, so the order matters: looked up earlier, the animal
    // would belong to the previous letter.
    s.animal = std::string(Character::getAnimalAtIndex(s.letter));
}

std::string VoiceOver::defaultFilePath(std::string_view path) {
    std::string out(VOICE_OVER_FOLDER);
    out += path;
    out += VOICE_OVER_EXTENSION;
    return out;
}

// Builds a file name from a pattern and plays it: for letter 3, "intro_6_pronounce_{L}" becomes
// "intro_6_pronounce_3". The pattern is taken by value because it is edited in place.
void VoiceOver::sayForLetter(std::string_view folder, std::string pattern) {
    // The progress model puts the letter back when the child leaves an activity, while the level
    // still plays behind the closing fader: it has no letter left to speak of.
    const int letter = GameLogic::currentLetter();
    // Returns before playAudioInDirectory is reached, so a line already playing goes on.
    if (letter < 1 || letter > GameLogic::MAX_LETTERS) return;
    updateGameLogicInfo();
    const VoiceState& s = state();
    // Each loop runs until its mark is gone, so repeated marks are all filled in. The inserted
    // text must not contain the mark itself, or the loop would not end.
    for (std::size_t at; (at = pattern.find("{L}")) != std::string::npos;) pattern.replace(at, 3, std::to_string(letter));
    for (std::size_t at; (at = pattern.find("{A}")) != std::string::npos;) pattern.replace(at, 3, s.animal);
    playAudioInDirectory(folder, pattern);
}

// Load errors are only traced; the lesson continues without the line.
void VoiceOver::onIOErrorEvent(rt::ErrorEvent& event) { rt::trace(event.text()); }

// These helpers each bind one folder and skip the letter check of sayForLetter, so their lines
// also play when no letter is chosen.
void VoiceOver::playHomepageFile(std::string_view name) { playAudioInDirectory(HOMEPAGE_DIR, name); }
void VoiceOver::playIntroFile(std::string_view name) { playAudioInDirectory(INTROS_DIR, name); }
void VoiceOver::playTracingFile(std::string_view name) { playAudioInDirectory(TRACING_DIR, name); }
void VoiceOver::playAccentFile(std::string_view name) { playAudioInDirectory(PICK_ACCENT_DIR, name); }
void VoiceOver::playPickObjectFile(std::string_view name) { playAudioInDirectory(PICK_OBJECT_DIR, name); }
void VoiceOver::playMissingLetterFile(std::string_view name) { playAudioInDirectory(MISSING_LETTER_DIR, name); }
void VoiceOver::playColoringFile(std::string_view name) { playAudioInDirectory(COLORING_DIR, name); }
void VoiceOver::playGenericAnimalFile(std::string_view name) { playAudioInDirectory(ANIMAL_DIR, name); }
void VoiceOver::playGenericVelkaFile(std::string_view name) { playAudioInDirectory(VELKA_DIR, name); }
void VoiceOver::playGenericTemborFile(std::string_view name) { playAudioInDirectory(TEMBOR_DIR, name); }

void VoiceOver::homepageVelkaWelcome() { playHomepageFile("homepage_velka_intro_1"); }
void VoiceOver::homepageTemborWelcome() { playHomepageFile("homepage_tembor_intro_1"); }
void VoiceOver::homepageFinishedLetter() { playHomepageFile("homepage_velka_congrats_1"); }

// Cues that go through sayForLetter are silent when the current letter is out of range, and each
// call reads the letter again.
void VoiceOver::introKidsCallCharacter() { sayForLetter(INTROS_DIR, "intro_1_call_{L}_{A}"); }
void VoiceOver::introCharacterHello() { sayForLetter(INTROS_DIR, "intro_2_hello_{L}_{A}"); }
void VoiceOver::introWhatItLooksLike() { sayForLetter(INTROS_DIR, "intro_3_how_it_looks_{L}_{A}"); }
void VoiceOver::introTapOnLetter() { sayForLetter(INTROS_DIR, "intro_4_tap_to_hear_{L}_{A}"); }
// This pattern has no underscore before the letter: for letter 5 the name begins
// "intro_5_lets_start5_". The recordings must be named to match.
void VoiceOver::introLetsStartLesson() { sayForLetter(INTROS_DIR, "intro_5_lets_start{L}_{A}"); }
void VoiceOver::introPronounceLetter() { sayForLetter(INTROS_DIR, "intro_6_pronounce_{L}"); }

// One recording serves all letters here, whereas the alternate versions below need one for each
// letter and animal.
void VoiceOver::tracingVelkasTurn() { playTracingFile("tracing_1_velka_turn"); }
void VoiceOver::tracingTemborsTurn() { playTracingFile("tracing_2_tembor_turn"); }
void VoiceOver::tracingVelkasTurnAlternate() { sayForLetter(TRACING_DIR, "tracing_1_alternate_{L}_{A}"); }
void VoiceOver::tracingTemborsTurnAlternate() { sayForLetter(TRACING_DIR, "tracing_2_alternate_{L}_{A}"); }
// TracingGameMC calls this in story mode only; the choice between the long and the short
// congratulation is also made there, not here.
void VoiceOver::tracingCharacterInstructions() { sayForLetter(TRACING_DIR, "tracing_3_connect_dots_{L}_{A}"); }
void VoiceOver::tracingCongrats() { playTracingFile("tracing_4_congratulations"); }
void VoiceOver::tracingCongratsShort() { playTracingFile("tracing_4_congratulations_short"); }

void VoiceOver::accentAh() { sayForLetter(PICK_ACCENT_DIR, "pa_1_{L}_{A}_ah"); }
void VoiceOver::accentOu() { sayForLetter(PICK_ACCENT_DIR, "pa_1_{L}_{A}_ou"); }
void VoiceOver::accentEe() { sayForLetter(PICK_ACCENT_DIR, "pa_1_{L}_{A}_ee"); }
void VoiceOver::accentAhForArt() { sayForLetter(PICK_ACCENT_DIR, "pa_1_{L}_{A}_ah_art"); }
void VoiceOver::accentOuForArt() { sayForLetter(PICK_ACCENT_DIR, "pa_1_{L}_{A}_ou_art"); }
void VoiceOver::accentEeForArt() { sayForLetter(PICK_ACCENT_DIR, "pa_1_{L}_{A}_ee_art"); }
void VoiceOver::accentClickCorrect() { sayForLetter(PICK_ACCENT_DIR, "pa_2_click_correct_{L}_{A}"); }
void VoiceOver::accentReadyGo() { sayForLetter(PICK_ACCENT_DIR, "pa_3_ready_go_{L}_{A}"); }
// Plays the same recording as missingLetterWellDone and animalWellDone, so replacing that file
// changes all three. The next-exercise line is shared with missingLetterNextExercise in the same
// way.
void VoiceOver::accentGoodJob() { sayForLetter(ANIMAL_DIR, "animal_well_done_{L}_{A}"); }
void VoiceOver::accentNextExercise() { sayForLetter(ANIMAL_DIR, "animal_next_exercise_{L}_{A}"); }

void VoiceOver::objectInstructions() { sayForLetter(PICK_OBJECT_DIR, "po_1_instructions_{L}_{A}"); }
// The key becomes the end of the file name, so it must match a recording exactly. The current
// letter plays no part.
void VoiceOver::sayObject(std::string_view objectKey) { playPickObjectFile("po_object_" + std::string(objectKey)); }

void VoiceOver::missingLetterInstructions() { sayForLetter(MISSING_LETTER_DIR, "ml_1_instructions_{L}_{A}"); }
void VoiceOver::missingLetterFullSentence() { sayForLetter(MISSING_LETTER_DIR, "ml_2_{L}_sentence"); }
void VoiceOver::missingLetterWord(int wordNumber) {
    // For letter 4 and word 2 the name is "ml_3_4_word_2". The word number is not checked here, so
    // the caller must pass one that has a recording.
    sayForLetter(MISSING_LETTER_DIR, "ml_3_{L}_word_" + std::to_string(wordNumber));
}
void VoiceOver::missingLetterWellDone() { sayForLetter(ANIMAL_DIR, "animal_well_done_{L}_{A}"); }
void VoiceOver::missingLetterNextExercise() { sayForLetter(ANIMAL_DIR, "animal_next_exercise_{L}_{A}"); }

void VoiceOver::coloringTemborIntro() { playColoringFile("coloring_1_tembor_love_coloring"); }
void VoiceOver::coloringVelkaIntro() { playColoringFile("coloring_2_velka_instructions"); }
void VoiceOver::coloringVelkaCongrats() { playColoringFile("coloring_3_velka_congrats"); }

void VoiceOver::animalAwesome() { sayForLetter(ANIMAL_DIR, "animal_awesome_{L}_{A}"); }
void VoiceOver::animalCorrect() { sayForLetter(ANIMAL_DIR, "animal_correct_{L}_{A}"); }
void VoiceOver::animalExcellent() { sayForLetter(ANIMAL_DIR, "animal_excellent_{L}_{A}"); }
void VoiceOver::animalGreat() { sayForLetter(ANIMAL_DIR, "animal_great_{L}_{A}"); }
// The method name and the file name differ here, as they do in several of the reaction cues, so
// search by the string when looking for a recording's use.
void VoiceOver::animalNopeTryAgain() { sayForLetter(ANIMAL_DIR, "animal_oh_no_{L}_{A}"); }
void VoiceOver::animalNo() { sayForLetter(ANIMAL_DIR, "animal_no_{L}_{A}"); }
void VoiceOver::animalNoNo() { sayForLetter(ANIMAL_DIR, "animal_no_no_{L}_{A}"); }
void VoiceOver::animalNoSound() { sayForLetter(ANIMAL_DIR, "animal_no_sound_{L}_{A}"); }
void VoiceOver::animalOhThatsNotRight() { sayForLetter(ANIMAL_DIR, "animal_oh_thats_not_right_{L}_{A}"); }
void VoiceOver::animalTryAgain() { sayForLetter(ANIMAL_DIR, "animal_try_again_{L}_{A}"); }
void VoiceOver::animalWellDone() { sayForLetter(ANIMAL_DIR, "animal_well_done_{L}_{A}"); }

void VoiceOver::velkaIncorrect() { playGenericVelkaFile("velka_incorrect"); }
void VoiceOver::velkaOhIncorrect() { playGenericVelkaFile("velka_oh_incorrect"); }
void VoiceOver::velkaOhTryAgain() { playGenericVelkaFile("velka_oh_try_again"); }
void VoiceOver::velkaCorrect() { playGenericVelkaFile("velka_thats_correct"); }
void VoiceOver::velkaTryAgain() { playGenericVelkaFile("velka_try_again"); }
void VoiceOver::velkaWellDone() { playGenericVelkaFile("velka_well_done"); }
void VoiceOver::velkaYesThatsCorrect() { playGenericVelkaFile("velka_yes_thats_correct"); }
void VoiceOver::velkaYippe() { playGenericVelkaFile("velka_yippe"); }
void VoiceOver::velkaClickHereToContinue() { playGenericVelkaFile("velka_click_here_to_continue"); }

void VoiceOver::temborHaha() { playGenericTemborFile("tembor_haha"); }
void VoiceOver::temborHorray() { playGenericTemborFile("tembor_hooray"); }
void VoiceOver::temborIncorrect() { playGenericTemborFile("tembor_oh_thats_incorrect"); }
void VoiceOver::temborOhTryAgain() { playGenericTemborFile("tembor_oh_try_again"); }
void VoiceOver::temborTryAgain() { playGenericTemborFile("tembor_try_again"); }
void VoiceOver::temborOhYeah() { playGenericTemborFile("tembor_oh_yeah"); }
void VoiceOver::temborThatsAmazing() { playGenericTemborFile("tembor_thats_amazing"); }
void VoiceOver::temborThatsCorrect() { playGenericTemborFile("tembor_thats_correct"); }
void VoiceOver::temborThatsGreat() { playGenericTemborFile("tembor_thats_great"); }
void VoiceOver::temborWellDone() { playGenericTemborFile("tembor_well_done"); }
void VoiceOver::temborWow() { playGenericTemborFile("tembor_wow"); }
void VoiceOver::temborYippe() { playGenericTemborFile("tembor_yippe"); }
void VoiceOver::temborYippe2() { playGenericTemborFile("tembor_yippe_2"); }

// Until setCharacter and setGameLogicInfo are called, the paths are built from these NONE values,
// so both calls belong before the first say().
VoiceOver::Player::Player()
    : m_character(Character::NONE), m_gameType(GameType::NONE), m_gameMode(GameMode::NONE) {}

VoiceOver::Player::~Player() = default;

// Affects only paths built afterwards; a line already started is left alone.
void VoiceOver::Player::setCharacter(std::string_view character) { m_character = std::string(character); }

// Takes a copy: when the current letter changes, say() keeps using the old one until this is
// called again. The shared cues differ, since they read the letter at each call.
void VoiceOver::Player::setGameLogicInfo() {
    m_gameType = GameLogic::currentGameType();
    m_gameMode = GameLogic::currentGameMode();
    m_letter = GameLogic::currentLetter();
}

// The letter is a folder of its own: for letter 7 and the name "hello" the path part is the
// character followed by "/7/hello".
std::string VoiceOver::Player::automaticFilePath(std::string_view name) const {
    return defaultFilePath(m_character + "/" + std::to_string(m_letter) + "/" + std::string(name));
}

// Depends on the character only, so it can be used before setGameLogicInfo.
std::string VoiceOver::Player::commonFilePath(std::string_view name) const {
    return defaultFilePath(m_character + "/common/" + std::string(name));
}

std::string VoiceOver::Player::objectFilePath(std::string_view name) const {
    return defaultFilePath(m_character + "/common/objects/" + std::string(name));
}

void VoiceOver::Player::say(std::string_view name) { playAudio(automaticFilePath(name)); }

void VoiceOver::Player::sayCommon(std::string_view name) { playAudio(commonFilePath(name)); }

// For any character but VELKA this returns without a sound or a trace, and the player's current
// line is untouched.
void VoiceOver::Player::sayObject(std::string_view name) {
    if (m_character == Character::VELKA) playAudio(objectFilePath(name));
}

// The path is relative to the voice-over folder and has no extension; defaultFilePath adds both.
void VoiceOver::Player::sayFile(std::string_view path) { playAudio(defaultFilePath(path)); }

// Does not stop this player's earlier line. Call stopAudio first where lines must not overlap,
// because once the handles are replaced the player can no longer reach the older channel.
void VoiceOver::Player::playAudio(const std::string& path) {
    auto sound = std::make_shared<rt::Sound>(path);
    auto channel = sound->play(0, 0, VOICE_OVER_VOLUME, 0);
    // The members are still unchanged here, so after a failed start stopAudio continues to act on
    // the earlier line.
    if (!channel) {
        rt::trace("Voice Over can't find file: " + path);
        return;
    }
    m_sound = std::move(sound);
    m_channel = std::move(channel);
}

// The channel is stopped before it is released, while it can still be reached. With nothing
// playing this does no harm, so it may be called repeatedly.
void VoiceOver::Player::stopAudio() {
    if (m_channel) m_channel->stop();
    m_channel.reset();
    m_sound.reset();
}

} // namespace game
