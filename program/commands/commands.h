// Handlers of the built-in commands, by family.
#pragma once

struct CommandArgs;

// batch control
void GotoCommand(CommandArgs& args);
void IfCommand(CommandArgs& args);
void PauseCommand(CommandArgs& args);
void RemCommand(CommandArgs& args);
// system information
void DateCommand(CommandArgs& args);
void TimeCommand(CommandArgs& args);
void VerCommand(CommandArgs& args);
void MemCommand(CommandArgs& args);
void PathCommand(CommandArgs& args);
// settings
void VerifyCommand(CommandArgs& args);
void BreakCommand(CommandArgs& args);
void EchoCommand(CommandArgs& args);
void PromptCommand(CommandArgs& args);
void EsetCommand(CommandArgs& args);
void ColorCommand(CommandArgs& args);
void TitleCommand(CommandArgs& args);
void MenuCommand(CommandArgs& args);
// help and about
void HelpCommand(CommandArgs& args);
void AboutCommand(CommandArgs& args);
// window routines
void BeepCommand(CommandArgs& args);
void ArrangeCommand(CommandArgs& args);
// window and task commands
void TaskCommand(CommandArgs& args);
void WindowCommand(CommandArgs& args);  // activate, close, maximize, minimize, restore, winmove, winsize
void SendCommand(CommandArgs& args);
void WininfoCommand(CommandArgs& args);
void WinclassCommand(CommandArgs& args);
void CliploadCommand(CommandArgs& args);
// clearing and ending
void ClsCommand(CommandArgs& args);
void ExitCommand(CommandArgs& args);
void WinexitCommand(CommandArgs& args);
// launch
void AssocCommand(CommandArgs& args);
void CdxCommand(CommandArgs& args);
void RunmaxCommand(CommandArgs& args);
void RunminCommand(CommandArgs& args);
// aliases and variables
void AliasCommand(CommandArgs& args);
void UnaliasCommand(CommandArgs& args);
void SetCommand(CommandArgs& args);
void UnsetCommand(CommandArgs& args);
void InputCommand(CommandArgs& args);
void InkeyCommand(CommandArgs& args);
// history
void HistoryCommand(CommandArgs& args);
// drives
void ChangeDrive(CommandArgs& args);
// files: copy, move, rename and delete
void DelCommand(CommandArgs& args);
void RenCommand(CommandArgs& args);
void CopyCommand(CommandArgs& args);
void MoveCommand(CommandArgs& args);
// files: listing and search
void DirCommand(CommandArgs& args);
void FindfileCommand(CommandArgs& args);
// files: type, attributes, directories, volumes
void TypeCommand(CommandArgs& args);
void PrintCommand(CommandArgs& args);
void AttribCommand(CommandArgs& args);
void ExceptCommand(CommandArgs& args);
void RdCommand(CommandArgs& args);
void MdCommand(CommandArgs& args);
void CdCommand(CommandArgs& args);
void PwdCommand(CommandArgs& args);
void VolCommand(CommandArgs& args);
void SerCommand(CommandArgs& args);
