Mills_Long
{
  EventName = Mills Grand Prix
  VenueName = Mills Long
}
