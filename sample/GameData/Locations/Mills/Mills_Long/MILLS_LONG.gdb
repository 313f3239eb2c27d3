Mills_Long
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Mills Long Circuit
  GrandPrixName = Mills Long   //this must match substring of the event name
  EventName = Mills Long Circuit
  VenueName = Mills Raceway
  Location = Northfield
  Length = 4.21 km / 2.62 mi
  TrackType = Permanent Road Course
  RaceLaps = 20
  RaceDate = May 14    // default date for the race
  Qualify Laptime = 85.310
  Race Laptime = 86.120
  GarageDepth = 2.0
}
