#include "platform/movie/MoviePlayer.h"

#include "engine/log/Log.h"

namespace platform {

namespace {
IMoviePlayer* g_current = nullptr;
}

bool HeadlessMoviePlayer::PlayFullScreenMovie(std::string_view path, MovieControlMode mode)
{
    engine::Log::Info("Play movie: {} (control mode {})", path, static_cast<int>(mode));
    played_.push_back({std::string(path), mode});
    return true;
}

IMoviePlayer& MoviePlayer::Current()
{
    return g_current ? *g_current : Headless();
}

IMoviePlayer* MoviePlayer::SetCurrent(IMoviePlayer* player)
{
    IMoviePlayer* previous = g_current;
    g_current = player;
    return previous;
}

HeadlessMoviePlayer& MoviePlayer::Headless()
{
    static HeadlessMoviePlayer player;
    return player;
}

} // namespace platform
