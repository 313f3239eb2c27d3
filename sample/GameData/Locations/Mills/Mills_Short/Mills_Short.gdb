Mills_Short
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Mills Short Circuit
  EventName = Mills Short Circuit
  VenueName = Mills Raceway
  Location = Northfield
  Length = 2.64 km
  TrackType = Permanent Road Course
  RaceLaps = 20
  GarageDepth = 2.0
}
