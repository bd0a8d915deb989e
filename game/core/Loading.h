#pragma once

class LoadingManager;

// Base of every scene loader: numbered steps, one per frame, run by the loading manager. A
// loader's hook does the work of its step and records it as currentStep.
class Loading
{
public:
    explicit Loading(LoadingManager* owner, int steps) : manager(owner), numberLoadingSteps_(steps) {}
    virtual ~Loading() = default;

    virtual void FrameUpdate(int step) { currentStep(step); }
    // Battle loaders hold their last step behind the touch-to-play gate.
    virtual bool IsBattleLoading() const { return false; }

    int currentStep() const { return currentStep_; }
    void currentStep(int value) { currentStep_ = value; }
    int numberLoadingSteps() const { return numberLoadingSteps_; }
    void numberLoadingSteps(int value) { numberLoadingSteps_ = value; }

    LoadingManager* manager;

private:
    int currentStep_ = -1;
    int numberLoadingSteps_ = 0;
};
