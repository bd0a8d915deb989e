#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/CurrentService.h"

namespace platform {

// How a full-screen movie may be left by the player.
enum class MovieControlMode
{
    Full = 0,          // controls shown
    Minimal = 1,       // a tap shows the stop control
    CancelOnInput = 2, // a tap ends it
    Hidden = 3,        // it cannot be left
};

// Full-screen movie playback (the splash logo film, cut scenes).
class IMoviePlayer
{
public:
    virtual ~IMoviePlayer() = default;
    // Plays the movie at the resource path over everything; answers false when it cannot play.
    virtual bool PlayFullScreenMovie(std::string_view path, MovieControlMode mode) = 0;
};

// The headless phone plays nothing: the request is logged and recorded and ends at once.
class HeadlessMoviePlayer final : public IMoviePlayer
{
public:
    struct Played
    {
        std::string path;
        MovieControlMode mode;
    };
    bool PlayFullScreenMovie(std::string_view path, MovieControlMode mode) override;
    const std::vector<Played>& played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<Played> played_;
};

// The movie player the game uses.
class MoviePlayer : public CurrentService<IMoviePlayer, HeadlessMoviePlayer>
{};

using ScopedMoviePlayer = ScopedCurrentService<MoviePlayer>;

} // namespace platform
