/*
 * Logs and records each movie request without playing anything, and answers true whatever the path
 * or mode.
 */
#include "platform/movie/MoviePlayer.h"

#include "engine/log/Log.h"

namespace platform {

bool HeadlessMoviePlayer::PlayFullScreenMovie(std::string_view path, MovieControlMode mode)
{
    engine::Log::Info("Play movie: {} (control mode {})", path, static_cast<int>(mode));
    played_.push_back({std::string(path), mode});
    return true;
}

} // namespace platform
