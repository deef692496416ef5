/*
 * Gives scripts their basic words: waiting, checking, touching, typing, and starting the game or a
 * bare scene. Each function passes its arguments to the driver and is registered by the line below
 * it. The usage string there fixes how many arguments may come, so the functions index them
 * without checking, and a change to one must be matched in the other. Numbers go through NumberOf,
 * which throws on a word that is not one.
 */
#include "tests/driver/Driver.h"
#include "tests/driver/ResidentResources.h"
#include "tests/driver/ScreenReader.h"
#include "tests/driver/Script.h"

#include <fmt/format.h>

namespace Journey {
namespace {

void Wait(Driver& driver, Arguments arguments)
{
    driver.Wait(arguments[0]);
}
JOURNEY_COMMAND("wait PATH", Wait);

void Gone(Driver& driver, Arguments arguments)
{
    driver.Gone(arguments[0]);
}
JOURNEY_COMMAND("gone PATH", Gone);

void Expect(Driver& driver, Arguments arguments)
{
    driver.Expect(arguments[0], arguments[1]);
}
JOURNEY_COMMAND("expect PATH TEXT", Expect);

void ExpectExact(Driver& driver, Arguments arguments)
{
    driver.ExpectExact(arguments[0], arguments[1]);
}
JOURNEY_COMMAND("expect-exact PATH TEXT", ExpectExact);

void Sleep(Driver& driver, Arguments arguments)
{
    driver.Sleep(NumberOf(arguments[0]));
}
JOURNEY_COMMAND("sleep SECONDS", Sleep);

void Tap(Driver& driver, Arguments arguments)
{
    driver.Tap(arguments[0]);
}
JOURNEY_COMMAND("tap PATH", Tap);

// Whatever lies there, and at once: a player's tap does not wait until a control would take it.
void TapAt(Driver& driver, Arguments arguments)
{
    // The numbers are read before the call, so a bad one fails without a press. "tap-at 100 200"
    // presses with a time of 0.
    driver.PressAt({NumberOf(arguments[0]), NumberOf(arguments[1])}, arguments.size() > 2 ? NumberOf(arguments[2]) : 0);
}
JOURNEY_COMMAND("tap-at X Y [SECONDS]", TapAt);

void Hold(Driver& driver, Arguments arguments)
{
    driver.Hold(arguments[0], NumberOf(arguments[1]));
}
JOURNEY_COMMAND("hold PATH SECONDS", Hold);

void Drag(Driver& driver, Arguments arguments)
{
    driver.Drag(arguments[0], {NumberOf(arguments[1]), NumberOf(arguments[2])});
}
JOURNEY_COMMAND("drag PATH DX DY", Drag);

void Type(Driver& driver, Arguments arguments)
{
    driver.Type(arguments[0]);
}
JOURNEY_COMMAND("type TEXT", Type);

void Back(Driver& driver, Arguments)
{
    driver.Back();
}
JOURNEY_COMMAND("back", Back);

void Away(Driver& driver, Arguments arguments)
{
    driver.GoAway(NumberOf(arguments[0]));
}
JOURNEY_COMMAND("away SECONDS", Away);

void Shot(Driver& driver, Arguments arguments)
{
    driver.Shot(arguments[0]);
}
JOURNEY_COMMAND("shot FILE.png", Shot);

void Tree(Driver& driver, Arguments arguments)
{
    driver.Step();
    // With a path, waits for that object and describes it and what lies below it; without one,
    // describes the whole screen.
    fmt::print("{}", arguments.empty() ? DescribeObjects() : DescribeObjects(*driver.Wait(arguments[0])));
}
JOURNEY_COMMAND("tree [PATH]", Tree);

void Scene(Driver& driver, Arguments arguments)
{
    driver.ShowScene(arguments[0]);
}
JOURNEY_COMMAND("scene NAME", Scene);

void Gallery(Driver& driver, Arguments arguments)
{
    driver.StartEmpty();
    // Comes between the empty start and the scene, so that the resources are there when the scene
    // is added. The callback lets the loading step the driver.
    LoadResidentResources([&driver] { driver.Step(); });
    driver.AddScene(arguments[0]);
}
JOURNEY_COMMAND("gallery NAME", Gallery);

void Restart(Driver& driver, Arguments)
{
    driver.StartGame();
}
JOURNEY_COMMAND("restart", Restart);

// From the next start on, the game draws a screen of that shape, as a device of that shape would have it.
void Shape(Driver& driver, Arguments arguments)
{
    // Only stores the word, so "restart" has to follow before a running game changes its shape.
    driver.GetOptions().screenSize = arguments[0];
}
JOURNEY_COMMAND("shape WIDTHxHEIGHT", Shape);

} // namespace
} // namespace Journey
